#include "Host/Engine/LogWindow/CommandRegistry.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

struct Command {
    std::string Description;
    CommandMethod Method;
};

struct Registry {
    std::map<std::string, std::vector<Command>> CommandsByName;
};

/// Takes the quoted text that the line begins with. None when its quote stays open.
std::optional<std::string> TakeQuoted(std::string_view& line) {
    std::string text;
    while (true) {
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        text += line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        if (!line.starts_with('"')) {
            return text;
        }
        text += '"';
    }
}

std::string TakeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t\n\v\f\r\""));
    line.remove_prefix(word.size());
    return std::string(word);
}

/// None when a quote stays open.
std::optional<std::vector<std::string>> SplitIntoWords(std::string_view line) {
    std::vector<std::string> words;
    for (line = Trim(line); !line.empty(); line = Trim(line)) {
        auto word = line.starts_with('"') ? TakeQuoted(line) : TakeWord(line);
        if (!word) {
            return std::nullopt;
        }
        words.push_back(std::move(*word));
    }
    return words;
}

// The messages quote no argument, since one may be a password.
void Run(const std::string& name, std::span<const std::string> arguments) {
    const auto& commands = EngineState<Registry>().CommandsByName;
    const auto found = commands.find(name);
    if (found == commands.end()) {
        Log::Error("Unknown command: " + name);
        return;
    }
    std::vector<std::string> usages;
    // A copy, since the command may register others.
    for (const auto& [description, method] : std::vector(found->second)) {
        if (method.TryCall(arguments)) {
            return;
        }
        usages.push_back(
            Format("{0}({1}){2}{3}", name, method.Signature(), description.empty() ? "" : ": ", description));
    }
    Log::Error("Wrong arguments for " + Join(usages, " or "));
}

}  // namespace

std::optional<bool> CommandMethod::ReadFlag(std::string_view word) {
    if (word == "1" || EqualsIgnoringCase(word, "true")) {
        return true;
    }
    if (word == "0" || EqualsIgnoringCase(word, "false")) {
        return false;
    }
    return std::nullopt;
}

void CommandRegistry::AddCommand(std::string name, std::string description, CommandMethod method) {
    auto& namesakes = EngineState<Registry>().CommandsByName[std::move(name)];
    std::erase_if(namesakes, [&](const Command& old) { return old.Method.Signature() == method.Signature(); });
    namesakes.push_back({std::move(description), std::move(method)});
}

void CommandRegistry::Execute(std::string_view line) {
    const auto words = SplitIntoWords(line);
    if (!words) {
        Log::Error("The command line has an open quote");
    } else if (!words->empty()) {
        Log::Guard([&] { Run(words->front(), std::span(*words).subspan(1)); });
    }
}

std::string CommandRegistry::Quote(std::string_view text) {
    return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

}  // namespace Host
