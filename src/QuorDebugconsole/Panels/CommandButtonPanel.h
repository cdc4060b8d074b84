#pragma once

#include <string>
#include <vector>

#include "QuorDebugconsole/ConsoleComponent.h"

namespace QuorCommon {

/// A grid of buttons that each run one command line.
class CommandButtonPanel : public ConsoleComponent {
public:
    void AddPresetCommandStr(std::string commandStr, std::string displayStr);

    std::string ComponentName() const override { return "Command"; }
    void OnGUIDrawing() override;

private:
    struct Preset {
        std::string Command;
        std::string Label;
    };

    std::vector<Preset> _commandStrList;
};

}  // namespace QuorCommon
