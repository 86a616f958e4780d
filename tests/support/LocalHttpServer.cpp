// Socket loop of the test HTTP server: one connection at a time, one request per
// connection, answers by the request path (404 for unknown paths).
#include "tests/support/LocalHttpServer.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

LocalHttpServer::LocalHttpServer()
{
    // A proxy from the environment must not take requests meant for this server.
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (FSocket < 0)
        throw std::runtime_error("socket");
    // SO_REUSEADDR lets the address be bound again while an earlier socket on it lingers after
    // closing.
    int yes = 1;
    ::setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (::bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(FSocket, 8) != 0)
        throw std::runtime_error("bind/listen");
    socklen_t length = sizeof address;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
    FPort = ntohs(address.sin_port);
    // The thread starts only once FSocket and FPort are set, and it reads them without the mutex.
    FThread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // Serve checks FStop between its 50 ms polls, so join returns once the connection in hand is
    // done. The listening socket is closed only after the thread has stopped using it.
    FStop = true;
    FThread.join();
    ::close(FSocket);
}

void LocalHttpServer::SetAnswer(const QByteArray& path, const Answer& answer)
{
    std::lock_guard<std::mutex> lock(FMutex);
    FAnswers[path] = answer;
}

QString LocalHttpServer::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(FPort);
}

std::vector<QByteArray> LocalHttpServer::Requests() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    return FRequests;
}

void LocalHttpServer::Serve()
{
    while (!FStop) {
        pollfd waiting{FSocket, POLLIN, 0};
        // The 50 ms timeout lets the loop see FStop even when no connection arrives.
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = ::accept(FSocket, nullptr, nullptr);
        if (client < 0)
            continue;
        QByteArray head;
        char buffer[4096];
        // Reads until the blank line that ends the head. Two seconds of silence or a closed peer
        // ends the read with whatever has arrived, and body bytes are kept only when they come in
        // the same reads.
        while (!head.contains("\r\n\r\n")) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0)
                break;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, n);
        }
        // "GET /a HTTP/1.0" splits into method "GET" and path "/a". A missing part gives an empty
        // QByteArray, which matches only an answer set for the empty path.
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray method = requestLine.value(0);
        const QByteArray path = requestLine.value(1);
        Answer answer;
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(FMutex);
            // The head is recorded even when the path is unknown.
            FRequests.push_back(head);
            auto it = FAnswers.find(path);
            if (it != FAnswers.end()) {
                answer = it->second;
                known = true;
            }
        }
        if (!known) {
            answer.status = 404;
            answer.body = "<html><body>Not found</body></html>";
        }
        // A server that accepted and then says nothing: the client must give up by itself.
        while (answer.neverAnswer && !FStop) {
            pollfd closed{client, POLLRDHUP, 0};
            if (::poll(&closed, 1, 50) > 0)
                break;
        }
        // With either flag no reply is sent and the connection is only shut down.
        if (!answer.dropConnection && !answer.neverAnswer) {
            QByteArray reply = "HTTP/1.0 " + QByteArray::number(answer.status) + " Status\r\n"
                               + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"
                               + answer.extraHeaders + "Connection: close\r\n\r\n";
            // HEAD gets the same Content-Length as GET, but no body.
            if (method != "HEAD")
                reply += answer.body;
            qsizetype sent = 0;
            while (sent < reply.size()) {
                // MSG_NOSIGNAL keeps a client that went away from raising SIGPIPE. After a partial
                // send the loop sends the rest.
                const ssize_t n = ::send(client, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += n;
            }
        }
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }
}
