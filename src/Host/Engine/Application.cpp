/*
 * Records requests to quit, open addresses and change the frame rate in the engine's state, where
 * the getters read them back. Nothing here carries them out.
 */
#include "Host/Engine/Application.h"

#include "Host/Engine/Engine.h"

namespace Host {
namespace {

struct Requests {
    bool Quit = false;
    std::vector<std::string> OpenedUrls;
    int TargetFrameRate = 60;
};

}  // namespace

void Application::Quit() {
    EngineState<Requests>().Quit = true;
}

bool Application::IsQuitRequested() {
    return EngineState<Requests>().Quit;
}

void Application::OpenUrl(std::string url) {
    // Addresses pile up in call order, repeats included. Adding one may move the list's strings,
    // so don't hold references to its elements.
    EngineState<Requests>().OpenedUrls.push_back(std::move(url));
}

const std::vector<std::string>& Application::OpenedUrls() {
    return EngineState<Requests>().OpenedUrls;
}

int Application::TargetFrameRate() {
    return EngineState<Requests>().TargetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    EngineState<Requests>().TargetFrameRate = rate;
}

}  // namespace Host
