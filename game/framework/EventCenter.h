#pragma once
#include "game/framework/Callback.h"
#include "game/framework/EnumName.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirel {

// Raised for a handler whose signature does not match the one its event carries.
class EventCenterError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The game's one message bus: event key (enum type and value) → handlers of one signature,
// called in the order added. Lists are immutable: a broadcast calls the list stored when it
// began, so handlers added or removed meanwhile count from the next broadcast.
class EventCenter {
public:
    template <typename E, typename... Args>
    static void AddListener(E key, Callback<Args...> handler);
    template <typename E, typename... Args>
    static void RemoveListener(E key, Callback<Args...> handler);
    template <typename E, typename... Args>
    static void AddListener(E key, void (*f)(Args...)) { AddListener(key, Callback<Args...>(f)); }
    template <typename E, typename... Args>
    static void RemoveListener(E key, void (*f)(Args...)) { RemoveListener(key, Callback<Args...>(f)); }
    template <typename E, typename T, typename... Args>
    static void AddListener(E key, T* target, void (T::*method)(Args...)) { AddListener(key, Callback<Args...>(target, method)); }
    template <typename E, typename T, typename... Args>
    static void RemoveListener(E key, T* target, void (T::*method)(Args...)) { RemoveListener(key, Callback<Args...>(target, method)); }

    // The argument types choose the signature (a string literal counts as std::string).
    template <typename E, typename... Args>
    static void Broadcast(E key, Args&&... args);

    // Number of handlers of a key (0 when it has no entry).
    template <typename E>
    static size_t ListenerCount(E key);

private:
    struct List {
        size_t count = 0;
        const void* signature = nullptr;
        std::string signatureName;
    };
    template <typename... Args>
    struct TypedList : List {
        std::vector<Callback<Args...>> handlers;
    };
    // A broadcast holds its own reference, so a list replaced meanwhile lives until it ends.
    struct Slot {
        std::shared_ptr<List> list;
    };

    template <typename E>
    static Slot& SlotOf(E key);
    // The list of a key, without making room for it: what broadcasts read.
    template <typename E>
    static std::shared_ptr<List> ListOf(E key) {
        const auto& row = rows_<E>;
        const auto value = static_cast<size_t>(static_cast<int64_t>(key) + 1);
        return value < row.size() ? row[value].list : nullptr;
    }
    // The table: one row of slots per enum type, by value + 1 (room for a -1 member). A row per
    // type keeps the lookup of a broadcast to an index.
    template <typename E>
    static inline std::vector<Slot> rows_{};
    static void LogInfo(const std::string& message);
};

template <typename T>
struct BroadcastArg {
    using type = std::decay_t<T>;
};
template <>
struct BroadcastArg<const char*> {
    using type = std::string;
};
template <size_t N>
struct BroadcastArg<const char (&)[N]> {
    using type = std::string;
};
template <size_t N>
struct BroadcastArg<char (&)[N]> {
    using type = std::string;
};

template <typename E>
EventCenter::Slot& EventCenter::SlotOf(E key) {
    auto& row = rows_<E>;
    const auto value = static_cast<size_t>(static_cast<int64_t>(key) + 1);
    if (row.size() <= value) [[unlikely]] row.resize(value + 1);
    return row[value];
}

template <typename E>
size_t EventCenter::ListenerCount(E key) {
    const auto& row = rows_<E>;
    const auto value = static_cast<size_t>(static_cast<int64_t>(key) + 1);
    return value < row.size() && row[value].list ? row[value].list->count : 0;
}

template <typename E, typename... Args>
void EventCenter::AddListener(E key, Callback<Args...> handler) {
    Slot& slot = SlotOf(key);
    using L = TypedList<Args...>;
    if (slot.list && slot.list->signature != Callback<Args...>::Signature()) {
        throw EventCenterError(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
                                           EnumToString(key), slot.list->signatureName,
                                           Callback<Args...>::SignatureName()));
    }
    auto next = std::make_shared<L>();
    next->signature = Callback<Args...>::Signature();
    next->signatureName = Callback<Args...>::SignatureName();
    if (slot.list) next->handlers = static_cast<L*>(slot.list.get())->handlers;
    next->handlers.push_back(std::move(handler));
    next->count = next->handlers.size();
    slot.list = std::move(next);
}

template <typename E, typename... Args>
void EventCenter::RemoveListener(E key, Callback<Args...> handler) {
    Slot& slot = SlotOf(key);
    using L = TypedList<Args...>;
    if (!slot.list) {
        LogInfo(fmt::format("移除监听错误：没有事件码{0}", EnumToString(key)));
        return;
    }
    if (slot.list->signature != Callback<Args...>::Signature()) {
        throw EventCenterError(fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                                           EnumToString(key), slot.list->signatureName,
                                           Callback<Args...>::SignatureName()));
    }
    auto& current = static_cast<L*>(slot.list.get())->handlers;
    if (current.empty()) {
        LogInfo(fmt::format("移除监听错误：事件{0}没有对应的委托", EnumToString(key)));
        return;
    }
    auto it = std::find(current.rbegin(), current.rend(), handler);
    if (it == current.rend()) return;
    auto next = std::make_shared<L>();
    next->signature = slot.list->signature;
    next->signatureName = slot.list->signatureName;
    next->handlers = current;
    next->handlers.erase(next->handlers.begin() + (current.rend() - it - 1));
    next->count = next->handlers.size();
    if (next->handlers.empty()) slot.list.reset();
    else slot.list = std::move(next);
}

template <typename E, typename... Args>
void EventCenter::Broadcast(E key, Args&&... args) {
    using L = TypedList<typename BroadcastArg<Args>::type...>;
    using Cb = Callback<typename BroadcastArg<Args>::type...>;
    const std::shared_ptr<List> list = ListOf(key);
    if (!list) return;
    if (list->signature != Cb::Signature())
        throw EventCenterError(fmt::format("广播事件错误：事件{0}对应的委托有不同类型", EnumToString(key)));
    for (const Cb& h : static_cast<const L*>(list.get())->handlers) h(args...);
}

}  // namespace mirel
