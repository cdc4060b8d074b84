#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "StandIns/LoopbackServer.h"

namespace StandIns {

/// The version server and the patch file server of one deployment, in one. A path that it lacks gets 404.
class FileServer {
public:
    struct File {
        std::string Name;
        std::string Content;
    };

    /// Every path below is relative to `folder`: the configuration's name and the platform's keyword.
    explicit FileServer(const std::string& folder = "sample/android");

    /// Both of the configuration's address prefixes.
    const std::string& Url() const { return _server.Url(); }

    /// Adds or replaces one file, such as "version.txt" or "1.0.1.0/Patch.json".
    void Put(const std::string& path, std::string content);

    /// Puts the files and their patch list into the version's folder, and names the version in "version.txt".
    void Publish(const std::string& version, const std::vector<File>& files);

    /// The text of the patch list that `Publish` makes.
    static std::string PatchList(const std::string& version, const std::vector<File>& files);

    /// Gives one request for the path this answer in place of the file. Several are given in turn.
    void AnswerOnce(const std::string& path, LoopbackServer::Response response);

    /// The paths that were asked for since the last time.
    std::vector<std::string> TakeRequests();

private:
    LoopbackServer::Response Serve(const std::string& path);

    const std::string _prefix;
    std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::map<std::string, std::deque<LoopbackServer::Response>> _specialAnswers;
    LoopbackServer _server;  ///< Last, so that its threads end before what they use.
};

}  // namespace StandIns
