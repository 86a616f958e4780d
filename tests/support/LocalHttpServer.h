// A tiny HTTP/1.0 server on 127.0.0.1 for tests of code that downloads: it runs on its
// own thread (the code under test blocks the test's thread while it downloads), serves
// canned answers by path and remembers the requests it saw.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders; // full lines, each ending in "\r\n"
        bool dropConnection = false; // close without answering
        bool neverAnswer = false;    // keep the connection open without a word until the server stops
    };

    LocalHttpServer();  // listens on a free port of 127.0.0.1
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void SetAnswer(const QByteArray& path, const Answer& answer);
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;
    // Raw request heads received so far.
    std::vector<QByteArray> Requests() const;

private:
    void Serve();

    int FSocket = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    mutable std::mutex FMutex;
    std::map<QByteArray, Answer> FAnswers;
    std::vector<QByteArray> FRequests;
    std::thread FThread;
};
