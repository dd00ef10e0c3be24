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

    /// The next glReadPixels reads, and then glGetError reports GL_INVALID_OPERATION, once.
    bool errsInTheNextRead = false;
    /// How many GL calls have been made, lost or not, and how many of them were of what GL ES 3 has beyond
    /// GL ES 2: its functions, which are reached through eglGetProcAddress, and its names of state.
    long calls = 0;
    long es3Calls = 0;
};

constexpr const char* kLostContextSymbol = "lostContext";
