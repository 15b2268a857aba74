// Frames while the date request waits on a service that never answers: the request must cost a
// frame next to nothing. Reports the mean and the worst CPU time of a frame, with and without a
// request in flight.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "backend/desktop/curl_http_client.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "progress/date_time_checker.hpp"

namespace {

// A loopback port that takes connections (the kernel's backlog) and never says a word.
struct SilentService {
    int fd = -1;
    int port = 0;
    SilentService() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        listen(fd, 64);
    }
    ~SilentService() { close(fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/api/ip"; }
};

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Frames(benchmark::State& state, bool withRequest) {
    SilentService service;
    engine::Engine e;
    e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
    e.Install<engine::HttpClient>(std::make_unique<engine::CurlHttpClient>());
    e.Get<tandem::DateTimeChecker>().SetServiceAddress(service.Url());
    if (withRequest) e.Get<tandem::DateTimeChecker>().GetDayOfYear([](int, int) {});
    for (int i = 0; i < 10; ++i) e.Frame(1.0f / 60);  // connected, waiting for the answer
    double worst = 0, total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        double start = ThreadCpuSeconds();
        e.Frame(1.0f / 60);
        double spent = ThreadCpuSeconds() - start;
        worst = std::max(worst, spent);
        total += spent;
        ++frames;
    }
    if (withRequest && e.Get<engine::HttpClient>().inFlight() != 1)
        state.SkipWithError("the request was not in flight the whole time");
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["mean_frame_us"] = frames ? total / double(frames) * 1e6 : 0;
}

void BM_FrameWithDateRequestOutstanding(benchmark::State& state) {
    Frames(state, true);
}
void BM_FrameWithoutRequest(benchmark::State& state) {
    Frames(state, false);
}

}  // namespace

BENCHMARK(BM_FrameWithDateRequestOutstanding)->Iterations(2000);
BENCHMARK(BM_FrameWithoutRequest)->Iterations(2000);
