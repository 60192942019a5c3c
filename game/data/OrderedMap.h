#pragma once
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mirel {

// A map that keeps its entries in the order they were added: every walk over a table is in the
// table's own row order, and "the first row" means the first line of the file.
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;  // keys stay as indexed
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    // False, and nothing changed, when the key is already there.
    bool Add(K key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (!added) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // The value under key, added default-made at the end when missing.
    V& GetOrAdd(const K& key) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }

    bool ContainsKey(const K& key) const { return index_.contains(key); }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // A missing key is an error of the caller: std::out_of_range naming the key.
    const V& at(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("no entry with the key " + KeyText(key));
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& operator[](const K& key) const { return at(key); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const value_type& front() const { return entries_.front(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<long long>(key));
        else return fmt::format("{}", key);
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t> index_;
};

// A loaded table: rows by key, in file order. Rows are shared so that derived lists and the
// screens that hold a row see the same record.
template <typename T>
using IntTable = OrderedMap<int, std::shared_ptr<T>>;
template <typename T>
using StringTable = OrderedMap<std::string, std::shared_ptr<T>>;

}  // namespace mirel
