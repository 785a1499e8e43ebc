/*
 * Runs the HTTP client against a server in the same process and checks codes, bodies, files,
 * limits, timeouts and certificates. A typical test adds its own routes, calls serve() to start
 * the server on a second thread, and then calls fetch(), which sends, waits for the transfer and
 * pumps. Callbacks run inside pump(), on the thread that calls it. A transfer that breaks off has
 * the code kTransferFailed, while `serverStatus` keeps what the server said, or 0 if it said
 * nothing.
 */
#include "engine/http/http_client.h"

#include <csignal>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/files/disk.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// Far longer than the timeouts the tests set, so a transfer that hangs fails its test instead of
// blocking it for good.
constexpr auto kPatience = 20s;
constexpr const char* kText = "text/plain";

class Http : public testing::Test {
protected:
    // Transfers are cut off on purpose here, and writing to a connection that the other side has
    // closed would otherwise end the process.
    Http() { std::signal(SIGPIPE, SIG_IGN); }

    // The order matters. The client goes first, in mid-transfer if need be. The promise then frees
    // a handler that waits in "/stalled", without which the server's thread could not finish. That
    // thread must be joined, since destroying a joinable one ends the program; a test that never
    // called serve() has none.
    ~Http() override {
        client.reset();
        m_testOver.set_value();
        server->stop();
        if (m_thread.joinable()) m_thread.join();
    }

    /// Starts the server and gives its address.
    std::string serve(const std::string& scheme = "http") {
        // Tests add their own routes before they call serve(), so that none is added while the
        // server's thread may be reading them.
        server->Get("/digits", [](const Request&, Response& out) { out.set_content("0123456789", kText); });
        server->Get("/broken", [](const Request&, Response& out) { sendHalf(out, [] {}); });
        server->Get("/stalled",
                    [this](const Request&, Response& out) { sendHalf(out, [this] { m_over.wait(); }); });
        server->Get("/redirect",
                    [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        const int port = server->bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so the address is known at once. The wait
        // that follows keeps a short test from stopping a server that does not run yet.
        m_thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

    // The callback writes to a local variable, which works because it runs within the pump() below
    // and not when the transfer ends. If it never ran, value() throws and fails the test instead
    // of returning an empty response.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        client->send(std::move(request), [&](HttpResponse& answer) { response = std::move(answer); });
        EXPECT_TRUE(client->waitForTransfers(kPatience));
        EXPECT_FALSE(response) << "only the pump delivers";
        EXPECT_TRUE(client->hasUndelivered());
        client->pump();
        EXPECT_FALSE(client->hasUndelivered());
        return response.value();
    }

    // Held by a pointer to the base class, so that a test can put an SSLServer in its place before
    // serve().
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    // Optional, so that the destructor can end it before the server, and a test can build it anew
    // with a certificate.
    std::optional<HttpClient> client{std::in_place};

private:
    /// Promises ten bytes, sends five, and hangs up after the pause.
    static void sendHalf(Response& out, const std::function<void()>& pause) {
        // The provider runs after the handler has returned, so it holds `pause` by value; a
        // reference would outlive its function. Returning false ends the connection with five of
        // the ten bytes still owed.
        out.set_content_provider(10, kText, [pause](size_t, size_t, httplib::DataSink& sink) {
            sink.write("01234", 5);
            pause();
            return false;
        });
    }

    // Must stand before the future that is taken from it. That future is shared, since more than
    // one stalled request may wait for it.
    std::promise<void> m_testOver;
    std::shared_future<void> m_over = m_testOver.get_future();
    std::thread m_thread;
};

TEST_F(Http, GetsPostsAndFollowsRedirects) {
    server->Post("/form", [](const Request& in, Response& out) {
        out.set_content(in.get_param_value("name") + "," + in.get_header_value("X-Note"), kText);
    });
    const std::string base = serve();

    const HttpResponse got = fetch({.url = base + "/redirect?to=/digits", .tag = "mine"});
    EXPECT_TRUE(got.succeeded());
    EXPECT_EQ(got.body, "0123456789");
    EXPECT_EQ(got.request.tag, "mine");

    // The body is sent as it stands and decoded by the server: "a%26b" arrives as "a&b", which
    // makes the answer "a&b,hi".
    const HttpResponse posted = fetch({.method = HttpRequest::Method::Post,
                                       .url = base + "/form",
                                       .body = "name=a%26b",
                                       .headers = {"X-Note: hi"}});
    EXPECT_EQ(posted.body, "a&b,hi");
    EXPECT_EQ(fetch({.url = base + "/missing"}).code, 404);
}

TEST_F(Http, ARangeArrivesAsAFailureWithCode206) {
    // Both ends are included: 3-5 of "0123456789" is "345". Since succeeded() is false for a part,
    // a caller who asks for one has to look at the code.
    const HttpResponse part = fetch({.url = serve() + "/digits", .range = "3-5"});
    EXPECT_FALSE(part.succeeded());
    EXPECT_EQ(part.code, 206);
    EXPECT_EQ(part.rangeStart, 3U);
    EXPECT_EQ(part.body, "345");
}

TEST_F(Http, ABrokenOrStalledTransferDeliversWhatArrived) {
    const std::string base = serve();
    // Two ways to lose the second half: "/broken" hangs up, while "/stalled" stays connected until
    // the fixture ends, so there the read timeout has to break it off.
    for (const char* path : {"/broken", "/stalled"}) {
        const HttpResponse half = fetch({.url = base + path, .readTimeout = 1s});
        EXPECT_EQ(half.code, HttpResponse::kTransferFailed) << path;
        EXPECT_EQ(half.serverStatus, 200) << path;
        EXPECT_EQ(half.body, "01234") << path;
    }
    const HttpResponse cut = fetch({.url = base + "/digits", .maxBodySize = 9});
    EXPECT_EQ(cut.code, HttpResponse::kTransferFailed);
    EXPECT_TRUE(cut.tooLarge);
}

TEST_F(Http, AFileDownloadGoesToItsFileWhateverItsSize) {
    server->Get("/large", [](const Request&, Response& out) {
        out.set_content(std::string(HttpRequest::kLargestBody + 1, 'x'), kText);
    });
    server->Get("/whole", [](const Request& in, Response& out) {
        const_cast<Request&>(in).ranges.clear();  // as a server that ignores ranges
        out.set_content("0123456789", kText);
    });
    server->Get("/empty", [](const Request&, Response& out) { out.set_content("", kText); });
    const std::string base = serve();
    const support::TempFolder folder;
    const std::string file = folder.path("download");

    // One byte more than may be held in memory. Written to a file it succeeds and leaves `body`
    // empty; without a file the same answer breaks off.
    const HttpResponse large = fetch({.url = base + "/large", .file = file});
    EXPECT_TRUE(large.succeeded());
    EXPECT_EQ(large.file, HttpResponse::File::Written);
    EXPECT_EQ(large.body, "");
    EXPECT_EQ(disk::fileSize(file), HttpRequest::kLargestBody + 1);
    const HttpResponse inMemory = fetch({.url = base + "/large"});
    EXPECT_EQ(inMemory.code, HttpResponse::kTransferFailed);
    EXPECT_TRUE(inMemory.tooLarge);

    using enum HttpResponse::File;
    // `before` and `after` are the file's content around the fetch. With "01234" in the file, "5-"
    // brings "56789", which is appended. "3-" would start inside what is there, so the file stays
    // as it is and the transfer fails. A server that ignores the range sends everything, which
    // replaces the old content, as does an empty answer. The text of a 404 never reaches the file,
    // while a broken transfer leaves what arrived.
    const struct {
        const char* path;
        const char* range;
        const char* before;
        const char* after;
        int code;
        HttpResponse::File file;
    } cases[] = {
        {"/broken", "", "old", "01234", HttpResponse::kTransferFailed, Written},
        {"/digits", "5-", "01234", "0123456789", HttpResponse::kPartialContent, Written},
        {"/digits", "3-", "01234", "01234", HttpResponse::kTransferFailed, Untouched},
        {"/whole", "3-", "01234", "0123456789", HttpResponse::kOk, Written},
        {"/empty", "", "01234", "", HttpResponse::kOk, Written},
        {"/missing", "", "01234", "01234", 404, Untouched},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.path, each.range));
        support::writeFile(file, each.before);
        const HttpResponse got = fetch({.url = base + each.path, .range = each.range, .file = file});
        EXPECT_EQ(got.code, each.code);
        EXPECT_EQ(got.file, each.file);
        EXPECT_EQ(support::readFile(file), each.after);
    }

    const HttpResponse unwritable = fetch({.url = base + "/digits", .file = folder.path("none/download")});
    EXPECT_EQ(unwritable.code, HttpResponse::kTransferFailed);
    EXPECT_EQ(unwritable.file, HttpResponse::File::Failed);
}

TEST_F(Http, AFileStopsAtTheMostItMayBe) {
    // Sends without end, as a 206 when a range is asked.
    server->Get("/endless", [](const Request& in, Response& out) {
        if (!in.ranges.empty()) {
            out.status = HttpResponse::kPartialContent;
            out.set_header("Content-Range", "bytes " + in.get_header_value("Range").substr(6) + "/*");
            const_cast<Request&>(in).ranges.clear();
        }
        // Chunks announce no total length, so the client has to count while it receives. The bound
        // of 16 MiB ends the answer even if the client does not break off.
        out.set_chunked_content_provider(kText, [](size_t offset, httplib::DataSink& sink) {
            return offset < (16U << 20) && sink.write("0123456789", 10);
        });
    });
    const std::string base = serve();
    const support::TempFolder folder;
    const std::string file = folder.path("download");

    // The file starts with five bytes. Asked for "5-9" it may grow by five more, to 10, however
    // large `maxFileSize` is; without a range it is written afresh, up to that maximum. The check
    // from below leaves room for a last piece of ten bytes that did not fit.
    const struct {
        const char* range;
        uint64_t maxFileSize;
        uint64_t most;
    } cases[] = {{"", 100, 100}, {"", 1 << 20, 1 << 20}, {"5-9", 1 << 20, 10}, {"5-", 100, 100}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.range, each.maxFileSize));
        support::writeFile(file, "01234");
        const HttpResponse cut = fetch(
            {.url = base + "/endless", .range = each.range, .file = file, .maxFileSize = each.maxFileSize});
        EXPECT_EQ(cut.code, HttpResponse::kTransferFailed);
        EXPECT_TRUE(cut.tooLarge);
        EXPECT_LE(disk::fileSize(file), each.most);
        EXPECT_GE(disk::fileSize(file), each.most - 10);
    }
}

TEST_F(Http, ATransferSlowerThanItsFloorBreaksOff) {
    server->Get("/trickle", [](const Request&, Response& out) {
        // One byte in 20 ms makes at most ten in a window of 200 ms. All 500 would take at least
        // 10 s, so staying under 2 s shows that the client broke off.
        out.set_chunked_content_provider(kText, [](size_t offset, httplib::DataSink& sink) {
            std::this_thread::sleep_for(20ms);
            return offset < 500 && sink.write("x", 1);
        });
    });
    const std::string base = serve();
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse slow = fetch({.url = base + "/trickle", .leastRate = 1000, .leastRateWindow = 200ms});
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_EQ(slow.code, HttpResponse::kTransferFailed);
    EXPECT_EQ(slow.serverStatus, 200);
    EXPECT_THAT(slow.error, testing::HasSubstr("slower"));
    EXPECT_TRUE(fetch({.url = base + "/digits", .leastRate = 1000, .leastRateWindow = 200ms}).succeeded())
        << "an answer that is over within a window is never too slow";
}

TEST_F(Http, AConnectThatNeverCompletesTimesOut) {
    // Once a listener's accept queue is full, the system drops every further handshake.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::vector<int> queued;
    // Connects until one gets no answer within 200 ms, the sign that the queue is full, and gives
    // up after eight. The sockets do not block, so it is poll() that waits for the handshake.
    for (bool answered = true; answered && queued.size() < 8;) {
        queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        // The raw call, since this program's `connect` waits for loopback handshakes.
        ::syscall(SYS_connect, queued.back(), reinterpret_cast<sockaddr*>(&address), length);
        pollfd connecting{.fd = queued.back(), .events = POLLOUT, .revents = 0};
        answered = ::poll(&connecting, 1, 200) > 0;
    }

    const auto started = std::chrono::steady_clock::now();
    const HttpResponse none =
        fetch({.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), .connectTimeout = 300ms});
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(none.code, HttpResponse::kTransferFailed);
    EXPECT_EQ(none.serverStatus, 0);
    for (const int socket : queued) ::close(socket);
    ::close(listener);
}

TEST_F(Http, ASilentServerTimesOut) {
    const int port = server->bind_to_any_port("127.0.0.1");  // The system accepts; nobody answers.
    // Here the connection is made, unlike in the test before, so `readTimeout` has to end the
    // wait. As serve() is not called, no thread reads the request.
    const HttpResponse none = fetch({.url = "http://127.0.0.1:" + std::to_string(port), .readTimeout = 50ms});
    EXPECT_EQ(none.code, HttpResponse::kTransferFailed);
    EXPECT_EQ(none.serverStatus, 0);
}

TEST_F(Http, ReportsProgressAndShutsDownInMidTransfer) {
    const std::string url = serve() + "/stalled";
    // The loop below waits for the first five bytes; waitForTransfers() returns false while the
    // transfer runs and keeps the loop from spinning. The test then ends in mid-transfer, and the
    // fixture destroys the client, which must drop this callback.
    client->send({.url = url}, [](HttpResponse&) { ADD_FAILURE() << "no callback runs at shutdown"; });
    while (client->progress().received < 5) ASSERT_FALSE(client->waitForTransfers(1ms));
    EXPECT_EQ(client->progress().url, url);
    EXPECT_EQ(client->progress().total, 10U);
}

TEST_F(Http, AnotherThreadMayPumpAndSend) {
    const std::string url = serve() + "/digits";
    std::vector<std::thread::id> calledOn;
    const auto note = [&](HttpResponse&) { calledOn.push_back(std::this_thread::get_id()); };
    client->send({.url = url}, [&](HttpResponse& response) {
        note(response);
        client->send({.url = url}, note);
    });
    std::thread pump([&] {
        // The first pass delivers the first answer, whose callback sends the second request; the
        // second pass waits for that one and delivers it.
        for (int pass = 0; pass < 2 && client->waitForTransfers(kPatience); ++pass) client->pump();
    });
    // Taken before join(), after which the thread no longer has its id. `calledOn` needs no lock,
    // since it is read only after the join.
    const std::vector expected(2, pump.get_id());
    pump.join();
    EXPECT_EQ(calledOn, expected);
    EXPECT_EQ(client->progress().url, "");
}

TEST_F(Http, SpeaksNothingButHttp) {
    const support::TempFolder folder;
    support::writeFile(folder.path("secret"), "secret");
    const std::string file = "file://" + folder.path("secret");
    const std::string base = serve();
    const std::string gopher = "gopher" + base.substr(base.find(':')) + "/_GET%20/digits%20HTTP/1.0%0d%0a";
    // The last URL starts as plain HTTP, so the rule has to hold for the target of a redirect too.
    for (const std::string& url : {std::string(), file, gopher, base + "/redirect?to=" + file}) {
        const HttpResponse refused = fetch({.url = url});
        EXPECT_EQ(refused.code, HttpResponse::kTransferFailed) << url;
        EXPECT_EQ(refused.body, "") << url;
    }
}

/// Writes "certificate", signed by itself for the name "localhost", and "key".
void makeCertificate(const support::TempFolder& folder) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // The name belongs to the certificate and must not be freed here. Setting it as the issuer as
    // well is what makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("localhost"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, counted from the run, so it does not expire
    // with the sources.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The returned file lives until the end of the statement that uses it, so it is written out
    // and closed before the server reads it.
    const auto create = [&](const char* file) {
        return std::unique_ptr<BIO, decltype(&BIO_free)>(BIO_new_file(folder.path(file).c_str(), "w"),
                                                         &BIO_free);
    };
    PEM_write_bio_X509(create("certificate").get(), certificate.get());
    PEM_write_bio_PrivateKey(create("key").get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TEST_F(Http, VerifiesCertificateAndName) {
    const support::TempFolder folder;
    makeCertificate(folder);
    // Replaced before serve(), which adds its routes to whatever `server` points to and starts
    // that one.
    server =
        std::make_unique<httplib::SSLServer>(folder.path("certificate").c_str(), folder.path("key").c_str());
    const std::string byAddress = serve("https") + "/digits";
    const std::string byName = "https://localhost" + byAddress.substr(byAddress.rfind(':'));

    EXPECT_FALSE(fetch({.url = byName}).succeeded()) << "the system does not trust it";
    // The new client accepts this certificate, so the failure by address below can only come from
    // the name.
    client.emplace(folder.path("certificate"));
    EXPECT_EQ(fetch({.url = byName}).body, "0123456789");
    EXPECT_FALSE(fetch({.url = byAddress}).succeeded()) << "it names another host";
}

}  // namespace
}  // namespace engine
