#pragma once

// The switches of lost_context, a library preloaded into the JVM for the scenarios that lose a GL context
// while it is still current, or that need a driver unlike the one at hand. Surface.cpp looks it up by name,
// so that it can say so when it has not been preloaded.

struct LostContext {
    enum State : int {
        Working,
        Lost,
        LostInTheNextRead,  ///< glReadPixels finds it lost, and reads nothing
    };

    State state = Working;
    /// Like a driver that keeps no shader's source once it is compiled, it gives back none.
    bool hidesShaderSources = false;
    /// How many times glLinkProgram has been called, lost or not.
    long linkedPrograms = 0;
    /// How many GL ES 2 calls have been made, lost or not.
    long calls = 0;
};

constexpr const char* kLostContextSymbol = "lostContext";
