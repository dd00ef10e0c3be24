/*
 * Runs the desktop host under an engine and checks the gallery copies, the user's folders, the
 * language and sharing. The fixture points the environment at a temporary home and listens to the
 * log, which is how the tests learn of errors and of a finished share. The environment belongs to
 * the whole process, so each variable changed through the fixture gets its first value back at the
 * end.
 */
#include "hosts/desktop/DesktopHost.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "Classes/bridge/demoClass.h"
#include "engine/core/FrameQueue.h"
#include "engine/storage/Files.h"
#include "hosts/desktop/Folders.h"
#include "hosts/desktop/Gallery.h"
#include "tests/replay/Rig.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The desktop host under a running engine, for a user with an empty home folder.
class DesktopHostTest : public testing::Test, private Observer {
protected:
    DesktopHostTest() {
        setObserver(this);
        setVariable("HOME", home.c_str());
        setVariable("XDG_CONFIG_HOME", "");
        setVariable("XDG_DATA_HOME", "");
    }
    // The observer goes first, so that nothing logged while the engine and the host are torn down
    // comes to this object. A variable that was not set before is unset again, not left empty.
    ~DesktopHostTest() override {
        setObserver(nullptr);
        for (const auto& [name, value] : original_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    /// Unsets it if the value is null.
    void setVariable(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // Only the first call for a name records a value, so a test may set HOME many times and
        // still have the user's own restored. The text is copied before setenv, which may
        // invalidate the pointer.
        original_.try_emplace(name, before ? std::optional<std::string>{before} : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream{file} << bytes;
    }
    void saveToGallery(const std::string& photo) {
        // The game is given only the file's name, so the photo has to lie in the engine's data
        // folder first.
        write(data / game::kPhotoFile, photo);
        game::demoClass::saveToGallry(game::kPhotoFile);
    }
    void share() {
        game::demoClass::Open_Share_Sheet();
        // No frame loop runs in these tests, so posted work is run by hand.
        runPostedWork();
    }

    const replay::TemporaryFolder scratch;
    const fs::path home = scratch.path();
    // Quotes, a semicolon, a substitution and a star: a path put into a shell command without
    // quoting would be split or run.
    const fs::path data = home / "a shell's \"treat\"; $(true) *";
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    // The window, the host and the engine refer to one another in this order, and are destroyed in
    // the reverse one.
    Window window{"test", {60, 100}, {8, 8, 8, 8, 0, 0}, Window::Mode::OffScreen};
    DesktopHost host{window};
    const Engine engine{host, {DRUVANE_ASSETS, data}};

private:
    void logged(LogLevel level, const std::string&, const std::string& text) override {
        (level == LogLevel::Error ? errors : lines).push_back(text);
    }

    std::map<std::string, std::optional<std::string>> original_;
};

TEST_F(DesktopHostTest, AGalleryCopyNeverReplacesAnything) {
    const fs::path pictures = home / "Pictures";
    saveToGallery("first");
    write(pictures / "Princess photo 002.png", "the user's own");
    // The link points at nothing, so a check that follows it would call the name free, and writing
    // through it would create "elsewhere". The number has to be passed over, which makes the
    // second copy 004.
    fs::create_symlink(home / "elsewhere", pictures / "Princess photo 003.png");
    saveToGallery("second");

    EXPECT_EQ(readWhole(pictures / "Princess photo 001.png"), "first");
    EXPECT_EQ(readWhole(pictures / "Princess photo 002.png"), "the user's own");
    EXPECT_FALSE(fs::exists(home / "elsewhere"));
    EXPECT_EQ(readWhole(pictures / "Princess photo 004.png"), "second");
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(DesktopHostTest, AGalleryCopyThatFailsIsReported) {
    write(home / "Pictures", "a file in the folder's place");
    saveToGallery("photo");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot save the photo")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("saved"))));
}

TEST_F(DesktopHostTest, FoldersFollowTheDesktopsRules) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // Copied at once, as a later getpwuid may overwrite the record.
    const fs::path own = home, theUsers = user->pw_dir;
    struct Case {
        const char* variable;  // HOME, or null to unset it
        const char* names;
        fs::path home, pictures;
    };
    // A commented-out line or a lone quote falls back to Pictures. A HOME that is unset, empty or
    // relative gives way to the home folder in the password database, also where the settings say
    // $HOME.
    const Case cases[] = {
        {own.c_str(), "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"", own,
         own / "Meine Bilder"},
        {own.c_str(), "XDG_PICTURES_DIR=\"/srv/photos\"", own, "/srv/photos"},
        {own.c_str(), "XDG_PICTURES_DIR=\"$HOME\"", own, own},
        {own.c_str(), "# XDG_PICTURES_DIR=\"$HOME/Old\"", own, own / "Pictures"},
        {own.c_str(), "XDG_PICTURES_DIR=\"", own, own / "Pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", theUsers, theUsers / "Bilder"},
        {"", "", theUsers, theUsers / "Pictures"},
        {"relative/home", "XDG_PICTURES_DIR=\"$HOME\"", theUsers, theUsers},
    };
    // So that with HOME unset the settings of the user who runs the test are not read.
    setVariable("XDG_CONFIG_HOME", (own / "settings").c_str());
    for (const auto& [variable, names, expectedHome, pictures] : cases) {
        setVariable("HOME", variable);
        // Writing truncates the file, so each case sees its own settings alone.
        write(own / "settings/user-dirs.dirs", names);
        EXPECT_EQ(picturesFolder(), pictures) << names;
        EXPECT_EQ(dataFolder(), expectedHome / ".local/share/druvane") << (variable ? variable : "unset");
    }

    setVariable("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(dataFolder(), "/srv/data/druvane");
}

TEST_F(DesktopHostTest, TheLanguageComesFromTheLocale) {
    struct Locale {
        const char *all, *messages, *lang, *code;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG, with an empty one passed over.
    // Territory, encoding and modifier are cut off, so "sr@latin" gives "sr"; "nb" becomes "no",
    // and with nothing set it is "en".
    for (const auto& [all, messages, lang, code] : {Locale{"", "", "fr_FR.UTF-8", "fr"},
                                                    {"", "sr@latin", "fr_FR.UTF-8", "sr"},
                                                    {"ja.UTF-8", "de_DE", "fr_FR", "ja"},
                                                    {"", "", "nb_NO.UTF-8", "no"},
                                                    {"", "", "", "en"}}) {
        setVariable("LC_ALL", all);
        setVariable("LC_MESSAGES", messages);
        setVariable("LANG", lang);
        EXPECT_EQ(host.languageCode(), code);
    }
}

TEST_F(DesktopHostTest, SharingHandsThePathUntouchedToTheViewerAndReportsFinished) {
    // The viewer writes to a pipe, so reading it waits for just as long as the viewer takes.
    ASSERT_EQ(mkfifo((home / "opened").c_str(), 0600), 0);
    write(home / "xdg-open", "#!/bin/sh\necho \"$# $1\" > \"$HOME/opened\"\n");
    fs::permissions(home / "xdg-open", fs::perms::owner_all);
    // The script is now the only xdg-open to be found. It needs no PATH itself, as /bin/sh is
    // named in full and echo is built in.
    setVariable("PATH", home.c_str());

    share();
    // This must stop the test on an error: if no viewer was started, nobody would open the pipe
    // for writing, and the read below would wait for ever.
    ASSERT_THAT(errors, ElementsAre());
    EXPECT_THAT(lines, Contains("Sharing Done"));
    std::string arguments;
    std::getline(std::ifstream{home / "opened"}, arguments);
    // The leading 1 is the script's argument count, which shows that the spaces in the path did
    // not split it.
    EXPECT_EQ(arguments, "1 " + (data / "Image_Save.png").string());
}

TEST_F(DesktopHostTest, SharingWithNoViewerStillFinishes) {
    setVariable("PATH", home.c_str());
    share();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot open")));
    EXPECT_THAT(lines, Contains("Sharing Done"));
}

}  // namespace
}  // namespace desktop
