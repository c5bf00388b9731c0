#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/log.h"

namespace engine::http {
namespace {

struct Job {
    Request request;
    Callback done;
    Response response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLong = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    Job& job = *static_cast<Job*>(user);
    size_t bytes = size * count;
    if (job.response.body.size() + bytes > Client::kMaxBodyBytes) {
        job.tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    job.response.body.append(data, bytes);
    return bytes;
}

bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (char c : name) {
        bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!token) return false;
    }
    // A line break in a value would start a header of the caller's choosing.
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string Check(const Request& request) {
    static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
    if (std::find(std::begin(kMethods), std::end(kMethods), request.method) == std::end(kMethods)) {
        return "unsupported method " + request.method;
    }
    if (request.url.rfind("http://", 0) != 0 && request.url.rfind("https://", 0) != 0) {
        return "only http and https addresses are allowed";
    }
    for (const auto& [name, value] : request.headers) {
        if (!ValidHeader(name, value)) return "bad header \"" + name + "\"";
    }
    return {};
}

long Milliseconds(double seconds) { return static_cast<long>(std::max(seconds, 0.001) * 1000.0); }

void Configure(Job& job) {
    CURL* easy = job.easy;
    const Request& request = job.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
    if (request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (request.method != "GET" && request.method != "POST") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        job.headers = curl_slist_append(job.headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
}

void Finish(Job& job, CURLcode result) {
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &job.response.status);
    if (job.tooLong) {
        job.response.error = "response larger than " + std::to_string(Client::kMaxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        job.response.error = job.errorText[0] ? job.errorText : curl_easy_strerror(result);
    } else if (job.response.status >= 400) {
        job.response.error = "HTTP " + std::to_string(job.response.status);
    }
}

void Release(Job& job) {
    if (job.easy) curl_easy_cleanup(job.easy);
    if (job.headers) curl_slist_free_all(job.headers);
    job.easy = nullptr;
    job.headers = nullptr;
}

}  // namespace

// The worker thread and its multi handle; the queues pass jobs in and out.
struct Client::Worker {
    std::mutex mutex;
    std::deque<std::unique_ptr<Job>> incoming;
    std::deque<std::unique_ptr<Job>> finished;
    std::vector<std::unique_ptr<Job>> running;
    std::atomic<bool> stopping{false};
    std::atomic<size_t> pending{0};
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& job : running) {
            curl_multi_remove_handle(multi, job->easy);
            Release(*job);
        }
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (!stopping) {
            TakeIncoming();
            int active = 0;
            curl_multi_perform(multi, &active);
            CollectFinished();
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void TakeIncoming() {
        std::deque<std::unique_ptr<Job>> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(incoming);
        }
        for (auto& job : batch) {
            job->easy = curl_easy_init();
            Configure(*job);
            curl_multi_add_handle(multi, job->easy);
            running.push_back(std::move(job));
        }
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto at = std::find_if(running.begin(), running.end(),
                                   [&](const auto& job) { return job->easy == message->easy_handle; });
            if (at == running.end()) continue;
            std::unique_ptr<Job> job = std::move(*at);
            running.erase(at);
            Finish(*job, message->data.result);
            curl_multi_remove_handle(multi, job->easy);
            Release(*job);
            std::lock_guard lock(mutex);
            finished.push_back(std::move(job));
        }
    }
};

Client::Client() : m_Worker(std::make_unique<Worker>()) {}
Client::~Client() = default;

void Client::Send(Request request, Callback done) {
    auto job = std::make_unique<Job>();
    job->response.url = request.url;
    job->request = std::move(request);
    job->done = std::move(done);
    ++m_Worker->pending;
    std::string refused = Check(job->request);
    std::lock_guard lock(m_Worker->mutex);
    if (!refused.empty()) {
        log::Error("Web request refused: {}", refused);  // the address may carry tokens: not logged
        job->response.error = refused;
        m_Worker->finished.push_back(std::move(job));
        return;
    }
    m_Worker->incoming.push_back(std::move(job));
    curl_multi_wakeup(m_Worker->multi);
}

void Client::Poll() {
    std::deque<std::unique_ptr<Job>> ready;
    {
        std::lock_guard lock(m_Worker->mutex);
        ready.swap(m_Worker->finished);
    }
    for (auto& job : ready) {
        --m_Worker->pending;
        if (job->done) job->done(job->response);
    }
}

size_t Client::Pending() const { return m_Worker->pending; }

}  // namespace engine::http
