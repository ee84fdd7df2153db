#include "support/standin_service.h"

#include <fmt/format.h>

#include <iostream>

#include <unistd.h>

/// Runs the stand-in service until it is interrupted, so that the teacher's flow can be tried by hand.
int main() {
    Quillon::Kinetra::StandinService service;
    std::cout << fmt::format("export KINETRA_SERVICE_URL={}\nexport KINETRA_SERVICE_TOKEN={}", service.Url(),
                             service.Token())
              << std::endl;
    std::cerr
        << "Start the app with these two settings. Enter switches failing on and off; Ctrl+C stops the service.\n";

    bool failing = false;
    for (std::string line; std::getline(std::cin, line);) {
        failing = !failing;
        failing ? service.FailAll() : service.Intercept({});
        std::cerr << (failing ? "Every request now fails.\n" : "Requests are answered again.\n");
    }
    pause();
}
