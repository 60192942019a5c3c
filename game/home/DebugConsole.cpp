#include "game/home/DebugConsole.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace mirel {

MIREL_COMPONENT(DebugConsole);

namespace {

// The latest lines of the game's log. Messages may come from any thread; the sink's own lock
// guards the lines.
class ConsoleLines : public spdlog::sinks::base_sink<std::mutex> {
public:
    static constexpr size_t kKept = 200;
    static constexpr size_t kLineLength = 110;

    // Joined for display, newest last; version counts the lines ever heard.
    std::string Latest(size_t count, uint64_t& version) {
        std::lock_guard lock(mutex_);
        version = version_;
        std::string out;
        const size_t first = lines_.size() > count ? lines_.size() - count : 0;
        for (size_t i = first; i < lines_.size(); ++i) {
            if (!out.empty()) out += '\n';
            out += lines_[i];
        }
        return out;
    }
    uint64_t version() {
        std::lock_guard lock(mutex_);
        return version_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const char* level = msg.level >= spdlog::level::err ? "E " : msg.level == spdlog::level::warn ? "W " : "  ";
        std::string line = level + std::string(msg.payload.data(), msg.payload.size());
        if (line.size() > kLineLength) line = line.substr(0, kLineLength - 3) + "...";
        lines_.push_back(std::move(line));
        if (lines_.size() > kKept) lines_.pop_front();
        ++version_;
    }
    void flush_() override {}

private:
    std::deque<std::string> lines_;
    uint64_t version_ = 0;
};

// Attached once per process to the engine's log and kept, before main runs: no other thread
// can be writing through the log while its sinks change, and the console shows the whole run.
std::shared_ptr<ConsoleLines> Lines() {
    static std::shared_ptr<ConsoleLines> lines = [] {
        auto sink = std::make_shared<ConsoleLines>();
        { LogCapture wake; }  // the engine makes its logger on first use
        if (auto logger = spdlog::get("mirel")) logger->sinks().push_back(sink);
        else Log::Warning("DebugConsole: the game's log was not found; the console stays empty");
        return sink;
    }();
    return lines;
}

[[maybe_unused]] const bool kLinesAttached = Lines() != nullptr;

Ref<DebugConsole>& Current() {
    static Ref<DebugConsole> current;
    return current;
}

}  // namespace

DebugConsole* DebugConsole::Open(GameObject* parent) {
    if (DebugConsole* live = Current().get()) return live;
    auto t = Resources::LoadTemplate(kTemplatePath);
    if (!t) {
        Log::Errorf("debug console template '{}' not found", kTemplatePath);
        return nullptr;
    }
    GameObject* copy = t->Instantiate(parent);
    return copy->GetComponent<DebugConsole>();
}

void DebugConsole::Load(TemplateReader& r) {
    panel = r.Node("panel");
    toggleButton = r.Get<Button>("toggleButton");
    logText = r.Get<Text>("logText");
}

void DebugConsole::Awake() {
    Current() = this;
    if (toggleButton) toggleButton->onClick().AddListener([this] { Toggle(); });
}

void DebugConsole::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

bool DebugConsole::shown() const { return panel && panel->activeSelf(); }

void DebugConsole::Toggle() {
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    if (shown()) Refresh();
}

void DebugConsole::Update() {
    if (shown() && Lines()->version() != shownVersion_) Refresh();
}

void DebugConsole::Refresh() {
    if (logText) logText->setText(Lines()->Latest(kShownLines, shownVersion_));
}

}  // namespace mirel
