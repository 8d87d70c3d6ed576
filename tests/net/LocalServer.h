#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace grue::testing {

// A web server on 127.0.0.1 at a free port, answering with the routes a test gives, for as long as
// the object lives.
class LocalServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    explicit LocalServer(const Routes& routes)
        : LocalServer(std::make_unique<httplib::Server>(), "http", routes) {}

    // Serves https with the given certificate and key files.
    static std::unique_ptr<LocalServer> Https(const std::string& certPath, const std::string& keyPath,
                                              const Routes& routes) {
        return std::unique_ptr<LocalServer>(new LocalServer(
            std::make_unique<httplib::SSLServer>(certPath.c_str(), keyPath.c_str()), "https", routes));
    }

    ~LocalServer() {
        server_->stop();
        thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    std::string Url(std::string_view path = "/") const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    LocalServer(std::unique_ptr<httplib::Server> server, std::string scheme, const Routes& routes)
        : server_(std::move(server)), scheme_(std::move(scheme)) {
        if (!server_->is_valid()) throw std::runtime_error("local test server could not start");
        routes(*server_);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("local test server found no port");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only takes effect once the server runs; until then it would be lost.
        while (!server_->is_running()) std::this_thread::yield();
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
};

// A local port nobody listens on: connecting to it is refused at once.
inline int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("no free local port");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace grue::testing
