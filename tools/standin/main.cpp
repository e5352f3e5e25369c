// korvel-standin: the local stand-in for the makers' services, for development.
//   korvel-standin [--port 8080] [--config FILE]
#include "engine/world/World.h"
#include "tools/standin/StandinServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr int USAGE_ERROR = 2;

int Usage(std::ostream& out, int code) {
    out << "Usage: korvel-standin [--port PORT] [--config FILE]\n"
           "Serves the advertising configuration, consent, IP echo, IP geolocation and probe routes\n"
           "on 127.0.0.1 until interrupted. FILE is JSON: {\"routes\": [{\"method\", \"path\", \"status\",\n"
           "\"body\", \"contentType\", \"headers\", \"delayMs\", \"mode\": answer|huge|silent}]}.\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Korvel::Tools::Standin;
    Korvel::Engine::World world;
    long port = 8080;
    std::string configPath;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return Usage(std::cout, 0);
        }
        if ((argument == "--port" || argument == "--config") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (argument == "--config") {
                configPath = value;
                continue;
            }
            char* end = nullptr;
            port = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || port < 0 || port > 65535) {
                std::cerr << "korvel-standin: --port expects a number from 0 to 65535\n";
                return USAGE_ERROR;
            }
            continue;
        }
        std::cerr << "korvel-standin: unknown argument " << argument << "\n";
        return Usage(std::cerr, USAGE_ERROR);
    }

    try {
        StandinServer server(configPath.empty() ? StandinConfig::Defaults()
                                                : StandinConfig::Load(configPath));
        // Blocked before any thread starts, so that only sigwait below receives them.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        server.Start(static_cast<std::uint16_t>(port));

        std::cout << "korvel-standin listening on " << server.Url() << "\n";
        for (const auto& route : server.Routes()) {
            std::cout << "  " << route.method << " " << server.Url(route.path) << " -> " << route.status
                      << "\n";
        }
        std::cout.flush();
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "korvel-standin: " << error.what() << "\n";
        return USAGE_ERROR;
    }
    return 0;
}
