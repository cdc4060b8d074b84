#include "StandIns/FileServer.h"

#include <utility>

#include "Host/System/Digest.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"

namespace StandIns {

FileServer::FileServer(const std::string& folder)
    : _prefix('/' + folder + '/'),
      _server([this](const LoopbackServer::Request& request) { return Serve(request.Path); }) {}

void FileServer::Put(const std::string& path, std::string content) {
    const std::scoped_lock lock(_mutex);
    _files[_prefix + path] = std::move(content);
}

void FileServer::Publish(const std::string& version, const std::vector<File>& files) {
    for (const auto& [name, content] : files) {
        Put(version + '/' + name, content);
    }
    Put(version + "/Patch.json", PatchList(version, files));
    Put("version.txt", version);
}

std::string FileServer::PatchList(const std::string& version, const std::vector<File>& files) {
    std::vector<std::string> items;
    for (const auto& [name, content] : files) {
        items.push_back(Host::Format(
            R"({{"FileName":{0},"Hash":"{1}","SizeInByte":{2},"IsBundle":{3},"SizeDeltaInByte":0,"Info":""}})",
            Host::Json::Write(name), Host::Digest::Md5(Host::AsBytes(content)), content.size(),
            Host::Json::Write(!name.ends_with(".manifest"))));
    }
    return Host::Format(R"({{"Version":{0},"Items":[{1}]}})", Host::Json::Write(version), Host::Join(items, ","));
}

void FileServer::AnswerOnce(const std::string& path, LoopbackServer::Response response) {
    const std::scoped_lock lock(_mutex);
    _specialAnswers[_prefix + path].push_back(std::move(response));
}

std::vector<std::string> FileServer::TakeRequests() {
    std::vector<std::string> paths;
    for (const auto& request : _server.TakeRequests()) {
        paths.push_back(request.Path.substr(request.Path.starts_with(_prefix) ? _prefix.size() : 0));
    }
    return paths;
}

LoopbackServer::Response FileServer::Serve(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    if (auto& answers = _specialAnswers[path]; !answers.empty()) {
        LoopbackServer::Response response = std::move(answers.front());
        answers.pop_front();
        return response;
    }
    const auto file = _files.find(path);
    return file != _files.end() ? LoopbackServer::Response{.Body = file->second}
                                : LoopbackServer::Response{.Status = 404};
}

}  // namespace StandIns
