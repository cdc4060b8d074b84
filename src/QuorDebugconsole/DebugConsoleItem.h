#pragma once

#include <string>
#include <utility>

#include "Host/Engine/LogWindow/CommandRegistry.h"

namespace QuorCommon {

/// Marks a function as a command of the debug console.
class DebugConsoleItemAttribute {
public:
    DebugConsoleItemAttribute(std::string info = "", bool isPreset = false, bool isListString = false)
        : _isPreset(isPreset), _isListString(isListString), _info(std::move(info)) {}

    /// Whether the command gets a button.
    bool IsPreset() const { return _isPreset; }

    /// Whether all that follows the command's name is one text argument.
    bool IsListString() const { return _isListString; }

    /// The command's description, and the label of its button.
    const std::string& Info() const { return _info; }

private:
    bool _isPreset;
    bool _isListString;
    std::string _info;
};

/// A row of the table that `DebugConsole::RegisterCommands` takes:
///
///     console.RegisterCommands({
///         {"AddGold", Cheats::AddGold},
///         {"Win", Cheats::Win, {"Win the battle", true}},
///     });
struct DebugConsoleItem {
    std::string Name;
    Host::CommandMethod Method;
    DebugConsoleItemAttribute Attribute = {};
};

}  // namespace QuorCommon
