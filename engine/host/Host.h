#pragma once

#include <optional>
#include <string>

namespace engine {

/// A static method of the host, named as a Java host names it.
struct HostMethod {
    std::string className;
    std::string name;
    std::string signature;
};

/// A GL function, to be cast to its own type before it is called.
using GlFunction = void (*)();

/// Everything the game asks of the program that runs it. Each host implements it and outlives the engine.
class Host {
public:
    virtual ~Host() = default;

    /// Calls the method, with a text if its signature takes one. False if the host has no such method.
    virtual bool call(const HostMethod& method, const std::optional<std::string>& argument) = 0;
    /// The device's language, such as "fr".
    virtual std::string languageCode() = 0;
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
    /// The function of that name of the GL that made the current context, or null if it has none. The
    /// engine asks only for what GL ES 3 adds, and only in a context that has it, so that it loads and runs
    /// where there is none.
    virtual GlFunction glFunction(const char* name) = 0;
};

Host& host();

/// Bits per pixel that the game wants of its GL context.
struct GlAttributes {
    int red, green, blue, alpha, depth, stencil;
};

/// Everything a host asks of the game. The host owns it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is a context, and so before there is an engine.
    virtual GlAttributes glAttributes() const = 0;
    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
