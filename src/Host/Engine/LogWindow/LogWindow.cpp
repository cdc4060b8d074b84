#include "Host/Engine/LogWindow/LogWindow.h"

#include <algorithm>

#include "Host/Engine/Device.h"
#include "Host/Engine/Gui/Gui.h"
#include "Host/Engine/LogWindow/CommandRegistry.h"
#include "Host/System/Format.h"
#include "Host/System/Threads.h"

namespace Host {
namespace {

/// Right of the middle, clear of the edges, where overlays usually stand.
Rect ListArea() {
    const Vector2 screen(Device::Current().ScreenWidth, Device::Current().ScreenHeight);
    return {screen.x * 0.5f, screen.y * 0.4f, screen.x * 0.5f, screen.y * 0.4f};
}

std::string RowText(const LogWindow::Entry& entry) {
    const std::string text = Format("[{0}] {1}", entry.Type, entry.Message);
    return entry.Count > 1 ? Format("{0} (x{1})", text, entry.Count) : text;
}

}  // namespace

void LogWindow::OnEnable() {
    _listener.emplace([this, onLineTaken = OnLineTaken](LogType type, const std::string& line) {
        onLineTaken.CallIfSet(TakeIn(type, line));
    });
}

LogWindow::Entry LogWindow::TakeIn(LogType type, const std::string& line) {
    std::string stackTrace = type == LogType::Log ? "" : CurrentCallStack();
    const std::scoped_lock lock(_mutex);
    const auto same = std::ranges::find_if(_entries, [&](const Entry& entry) {
        return entry.Type == type && entry.Message == line && entry.StackTrace == stackTrace;
    });
    if (same != _entries.end()) {
        ++same->Count;
        return *same;
    }
    if (_entries.size() == MaxEntries) {
        _entries.pop_front();
    }
    _entries.push_back({.Type = type, .Message = line, .StackTrace = std::move(stackTrace)});
    return _entries.back();
}

void LogWindow::Type(std::string_view characters) {
    for (const char character : characters) {
        if (!IsActiveAndEnabled()) {
            return;  // A command may close the window.
        }
        if (character == '\n') {
            EnterCommand();
        } else {
            _commandField += character;
        }
    }
}

void LogWindow::EnterCommand() {
    const std::string line = ClearCommandAfterExecution ? std::exchange(_commandField, {}) : _commandField;
    if (line.empty()) {
        return;
    }
    _scroll.reset();
    if (OnCommand) {
        OnCommand(line);
    } else {
        CommandRegistry::Execute(line);
    }
}

void LogWindow::OnGUI() {
    const Rect area = ListArea();
    const std::scoped_lock lock(_mutex);

    const float bottom = std::max(static_cast<float>(_entries.size()) * Gui::LineHeight - area.Height, 0.0f);
    const float scroll = Gui::BeginScrollView(area, {0, _scroll.value_or(bottom)}, Gui::Skin().ScrollView).y;
    _scroll = scroll < bottom ? std::optional(scroll) : std::nullopt;
    for (const Entry& entry : _entries) {
        if (const Rect row = Gui::Layout(); area.Contains(row.Center())) {
            Gui::Label(row, RowText(entry), Gui::Skin().Label);
        }
    }
    Gui::EndScrollView();

    Gui::Label({area.X, area.Y + area.Height, area.Width, Gui::LineHeight}, "> " + _commandField, Gui::Skin().Box);
}

}  // namespace Host
