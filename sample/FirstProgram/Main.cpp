// The platform server of the first program: it knows that program's client and answers its requests.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Host/System/Bytes.h"
#include "Host/System/Cipher.h"
#include "Host/System/Format.h"
#include "StandIns/PlatformServer.h"

namespace {

constexpr std::string_view Usage = R"(usage: platform-server [PROGRAM [ARGS...]]

Serves the platform's requests on this machine for the client "first-program", with a new client secret.

With a program, it runs it with the server's address as its last argument and the secret in the environment as
QUOR_CLIENT_SECRET, and ends with its exit status. Without one, it prints the address and the secret, and serves until
it is interrupted.
)";

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument can be an option of the server; dashes after the program's name
    // belong to the program. An empty first argument has a NUL here and passes as a program name.
    if (argc >= 2 && argv[1][0] == '-') {
        const std::string_view option = argv[1];
        if (option == "--help" || option == "-h") {
            if (argc > 2) {
                const std::vector<std::string_view> rest(argv + 2, argv + argc);
                std::cerr << "platform-server: " << option << " takes no arguments, not '" << Host::Join(rest, " ")
                          << "'\n";
                return 2;
            }
            std::cout << Usage;
            return EXIT_SUCCESS;
        }
        std::cerr << "platform-server: unknown option '" << option << "' (see --help)\n";
        return 2;
    }
    // Made anew for each run: 16 random bytes give 32 hex digits.
    const std::string secret = Host::ToHex(Host::Cipher::RandomBytes(16));
    const StandIns::PlatformServer server(
        {.ClientId = "first-program", .ClientSecret = secret, .Account = "", .Password = ""});
    // A named, writable copy, because the argument list below points into it and posix_spawnp
    // takes pointers to non-const characters.
    std::string url = server.Url();
    if (argc < 2) {
        // The flush of std::endl matters: the loop below never ends, so a reader on a pipe might
        // otherwise never see these lines.
        std::cout << url << "\nQUOR_CLIENT_SECRET=" << secret << std::endl;
        // A handled signal makes pause return, hence the loop.
        while (true) {
            pause();
        }
    }
    std::vector<char*> arguments(argv + 1, argv + argc);
    // For "platform-server demo x" the list becomes demo, x, the address and the null that ends
    // it.
    arguments.push_back(url.data());
    arguments.push_back(nullptr);
    // Has to come before the spawn, which hands environ to the program. The 1 replaces a value
    // inherited from the shell.
    if (setenv("QUOR_CLIENT_SECRET", secret.c_str(), 1) != 0) {
        std::cerr << "platform-server: cannot hand over the client's secret\n";
        return EXIT_FAILURE;
    }
    pid_t program = 0;
    // The error comes back as the result, not through errno.
    if (const int error = posix_spawnp(&program, arguments[0], nullptr, nullptr, arguments.data(), environ);
        error != 0) {
        std::cerr << "platform-server: cannot run " << arguments[0] << '\n';
        return EXIT_FAILURE;
    }
    int status = 0;
    // Waiting here also keeps the server in scope, and so answering, for as long as the program
    // runs.
    if (waitpid(program, &status, 0) != program) {
        std::cerr << "platform-server: cannot wait for " << arguments[0] << '\n';
        return EXIT_FAILURE;
    }
    // A program ended by a signal has no exit status, so this case must be settled before
    // WEXITSTATUS is read.
    if (WIFSIGNALED(status)) {
        const int number = WTERMSIG(status);
        std::cerr << "platform-server: " << arguments[0] << " was ended by signal " << number << " ("
                  << strsignal(number) << ")\n";
        return EXIT_FAILURE;
    }
    return WEXITSTATUS(status);
}
