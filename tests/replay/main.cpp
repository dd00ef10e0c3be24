// Runs the real game with no window, from commands on standard input; docs/architecture.md lists them.

#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/replay/Driver.h"
#include "tests/replay/Globals.h"

namespace {

using namespace replay;
using Json = nlohmann::ordered_json;

// Exit status for input that could not be understood, apart from the 1 that any other failure
// gives.
constexpr int kMalformed = 2;

// Thrown for a bad option or command line. It is a std::runtime_error, so main's one handler
// catches it with the rest and tells it apart by its type.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes one word off the stream, so successive calls walk through the arguments. It throws where
// the word is absent or does not convert, and so never returns the default value in silence.
template <class T>
T next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw Malformed{"an argument is missing or malformed"};
    return value;
}

// The braces matter: they evaluate from left to right, so x is read before y. As arguments of an
// ordinary call, the two reads would have no fixed order.
Vec2 nextPoint(std::istream& words) { return {next<float>(words), next<float>(words)}; }

// Skips leading blanks and takes all that is left, inner spaces included. With nothing left it
// returns an empty string, which execute uses to check for surplus arguments.
std::string rest(std::istream& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
}

// `parts` is the number of steps in one unit: rounded(1.2345, 100) goes through 123.45 and 123 to
// 1.23.
double rounded(double value, double parts) { return std::round(value * parts) / parts; }

class Session {
public:
    // Reports what happened during the start and prints a first "ok" before any command is read.
    explicit Session(const Options& options) : game_(options) { finishCommand(); }

    // Parses the whole line before it runs anything, so a line with a surplus argument throws
    // without touching the game. Blank lines and lines that begin with # print nothing, not even
    // "ok".
    void execute(const std::string& line) {
        std::istringstream words{line};
        std::string name;
        if (!(words >> name) || name.starts_with('#')) return;
        const std::function<void()> command = parse(name, words);
        if (!rest(words).empty()) throw Malformed{"too many arguments"};
        command();
        finishCommand();
    }

private:
    // Turns a name into a call to be made later. The arguments are read here and copied into the
    // result, which therefore does not depend on the stream. It does point to this session and its
    // driver, so it must not outlive them.
    std::function<void()> parse(const std::string& name, std::istream& words) {
        static const std::map<std::string, void (Driver::*)(Vec2)> kTouches = {
            {"down", &Driver::down}, {"move", &Driver::move}, {"up", &Driver::up}, {"tap", &Driver::tap}};
        static const std::map<std::string, void (Driver::*)()> kPlain = {{"back", &Driver::back},
                                                                         {"pause", &Driver::pause},
                                                                         {"resume", &Driver::resume},
                                                                         {"map", &Driver::goToMap},
                                                                         {"story", &Driver::closeStory}};

        if (kTouches.contains(name)) return std::bind_front(kTouches.at(name), &game_, nextPoint(words));
        if (kPlain.contains(name)) return std::bind_front(kPlain.at(name), &game_);
        if (name == "wait") return std::bind_front(&Session::wait, this, next<double>(words));
        if (name == "get") return std::bind_front(&Session::reportValue, this, next<std::string>(words));
        if (name == "nodes") return [this] { reportNodes(); };
        // A file name may hold spaces, since it takes the rest of the line; the same goes for the
        // text of "tapon".
        if (name == "shot") return std::bind_front(&Session::shoot, this, rest(words));
        if (name == "level") return std::bind_front(&Driver::openLevel, &game_, next<int>(words));
        if (name == "tapon") return std::bind_front(&Driver::tapOn, &game_, rest(words));
        if (name != "native") throw Malformed{"unknown command"};
        return [this, callback = next<std::string>(words), text = rest(words)] {
            if (!game_.native(callback, text)) throw Malformed{"unknown callback"};
        };
    }

    void wait(double seconds) {
        if (seconds < 0) throw Malformed{"time cannot run backwards"};
        game_.wait(seconds);
    }

    void shoot(const std::string& file) {
        if (file.empty()) throw Malformed{"the file is missing"};
        std::ignore = game_.shot(file);  // a failed write is an error event
    }

    // Whole values are printed as integers and others to six decimals: 3.0 gives 3, and 0.1234567
    // gives 0.123457.
    void reportValue(const std::string& name) {
        const std::optional<double> value = globalValue(name);
        if (!value) throw Malformed{"unknown global"};
        const Json number =
            *value == std::floor(*value) ? Json(std::lround(*value)) : Json(rounded(*value, 1e6));
        print(game_.now(), "value", {{"name", name}, {"value", number}});
    }

    void reportNodes() {
        for (const auto& [name, box, opacity, node] : game_.nodes()) {
            Json fields{{"name", name}};
            if (dynamic_cast<const Label*>(&*node)) fields["text"] = name;
            // The first push_back turns the missing "box" into an array. The order is left,
            // bottom, right, top, in hundredths.
            for (const float edge : {box.x, box.y, box.right(), box.top()})
                fields["box"].push_back(rounded(edge, 100));
            fields["opacity"] = opacity;
            print(game_.now(), "node", fields);
        }
    }

    // Prints what a command caused and then "ok", which marks the end of its output. The exchange
    // leaves the driver's list empty, so no event is printed twice. Kinds not named here are
    // dropped.
    void finishCommand() {
        for (const auto& [time, kind, name, argument] : std::exchange(game_.events, {})) {
            // An error event carries its message in `name`.
            if (kind == "error") print(time, kind, {{"text", name}});
            if (kind == "scene" || kind == "sound" || kind == "music" || kind == "host") {
                print(time, kind, argument ? Json{{"name", name}, {"arg", *argument}} : Json{{"name", name}});
            }
        }
        print(game_.now(), "ok", Json::object());
        // Output to a pipe is buffered, so without the flush a program waiting for "ok" before its
        // next command could wait for ever.
        std::cout.flush();
    }

    // Writes one object on one line, with "t" and "event" first because ordered_json keeps
    // insertion order. Bytes that are not valid UTF-8 are replaced; by default dump would throw on
    // them.
    static void print(double time, const std::string& event, const Json& fields) {
        Json line{{"t", rounded(time, 1e4)}, {"event", event}};
        line.update(fields);
        std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }

    Driver game_;
};

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Moves the loop's own iterator on to the value, so the loop then continues behind it. The
        // word is taken as it stands: "--lang --draw" sets the language to "--draw".
        const auto value = [&] {
            if (++argument == arguments.end()) throw Malformed{"an option lacks its value"};
            return *argument;
        };
        if (*argument == "--draw") {
            options.draw = true;
        } else if (*argument == "--seed") {
            std::istringstream number{value()};
            options.seed = next<std::uint32_t>(number);
        } else if (*argument == "--lang") {
            options.language = value();
        } else if (*argument == "--data") {
            options.data = value();
        } else if (*argument == "--assets") {
            options.assets = value();
        } else {
            throw Malformed{"usage: replay [--seed N] [--lang CODE] [--data DIR] [--assets DIR] [--draw]"};
        }
    }
    return options;
}

}  // namespace

// Runs until the input ends, and stops at the first line that fails. `where` says how far it came:
// "replay" during the start, then the number and text of the current line, with blank and comment
// lines counted too.
int main(int count, char** arguments) {
    std::string where = "replay";
    try {
        Session session{parseOptions({arguments + 1, arguments + count})};
        int number = 0;
        for (std::string line; std::getline(std::cin, line);) {
            where = format("line %d: %s", ++number, line.c_str());
            session.execute(line);
        }
    } catch (const std::exception& failure) {
        std::cerr << where << ": " << failure.what() << '\n';
        return dynamic_cast<const Malformed*>(&failure) ? kMalformed : 1;
    }
}
