#pragma once

#include <jni.h>

#include <filesystem>
#include <vector>

#include "engine/host/Host.h"

namespace jni {

/// Answers the game by calling static methods of the Java host, on the thread that made it: the renderer's.
/// A method that is missing or throws is logged, and leaves no exception pending.
class JavaHost : public engine::Host {
public:
    explicit JavaHost(JNIEnv& java) : java_(java) {}

    bool call(const engine::HostMethod& method, const std::optional<std::string>& argument) override;
    std::string languageCode() override { return ask("languageCode"); }
    void showMessageBox(const std::string& title, const std::string& text) override;
    /// From EGL, which made the context that a phone's GL view draws in.
    engine::GlFunction glFunction(const char* name) override;

    std::filesystem::path assetFolder() { return ask("assetFolder"); }
    std::filesystem::path writableFolder() { return ask("writableFolder"); }

private:
    /// The method's result, as a reference in the caller's frame; nothing if the host has no such method.
    std::optional<jobject> invoke(const engine::HostMethod& method, const std::vector<std::string>& texts);
    /// A text from the engine's activity; empty if it gives none.
    std::string ask(const char* method);

    JNIEnv& java_;
};

}  // namespace jni
