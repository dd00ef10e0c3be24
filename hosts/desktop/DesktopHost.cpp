/*
 * Answers the game's requests by the method's name: one copies a picture into the user's folder,
 * another opens it in a viewer and reports back to the game, and others are just logged. The
 * language is read from the locale variables, and message boxes are left to the window.
 */
#include "hosts/desktop/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "Classes/bridge/AndroidJNI.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "hosts/desktop/Folders.h"
#include "hosts/desktop/Gallery.h"

namespace desktop {
namespace {

void openWithDesktop(const std::filesystem::path& file) {
    std::string program = "xdg-open";
    std::string path = std::filesystem::absolute(file);
    char* const arguments[] = {program.data(), path.data(), nullptr};
    pid_t viewer = 0;
    if (const int failure = posix_spawnp(&viewer, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return engine::logError("cannot open " + path + ": " + std::strerror(failure));
    }
    // An ended child stays in the process table until it is waited for. The wait has a thread of
    // its own, since the viewer may stay open for as long as the user likes.
    std::thread{[viewer] { waitpid(viewer, nullptr, 0); }}.detach();
}

}  // namespace

bool DesktopHost::call(const engine::HostMethod& method, const std::optional<std::string>& argument) {
    const std::string text = argument.value_or("");
    if (method.name == "SaveImageToGallery") {
        const auto copy = copyUnderNewName(engine::files().writablePath(text), picturesFolder());
        if (copy) engine::logInfo("saved " + copy->string());
    } else if (method.name == "SaveImageAndroidJNI") {
        openWithDesktop(engine::files().writablePath(text));
        game::AndroidJNI::saveShareCallback();
    } else {
        engine::logDebug(method.name + "(" + text + ")", "host");
    }
    return true;
}

std::string DesktopHost::languageCode() {
    // The order is that of the locale system, where LC_ALL overrides the others. An empty variable
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        // "nb_NO.UTF-8" is cut at the underscore to "nb", which is then answered as "no".
        const std::string code{locale, std::strcspn(locale, "_.@")};
        return code == "nb" || code == "nn" ? "no" : code;  // locales name the two written forms of Norwegian
    }
    return "en";
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text) {
    window_.showMessageBox(title, text);
}

}  // namespace desktop
