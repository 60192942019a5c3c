/*
 * Bakes pictures in two stages so that unchanged work is skipped. Pictures whose key is not in the
 * cache are drawn by several threads into the cache; then, on the calling thread, bundles are
 * assembled from the cache and those no longer wanted are deleted. A drawing failure stops the run
 * before any bundle is touched.
 */
#include "tools/bake/art/ArtBaker.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/bake/art/ArtManifest.h"
#include "tools/bake/art/BakeCache.h"
#include "tools/bake/art/BundleWriter.h"
#include "tools/bake/art/PicturePainter.h"
#include "tools/bake/common/Fnv1a.h"

namespace mirel::bake {

ArtBaker::ArtBaker(std::filesystem::path manifest, std::filesystem::path outputDir, std::filesystem::path cacheDir,
                   int jobs)
    : manifest_(std::move(manifest)), outputDir_(std::move(outputDir)), cacheDir_(std::move(cacheDir)),
      jobs_(std::max(1, jobs)) {}

ArtBakeReport ArtBaker::Run() {
    const ArtManifest manifest = ArtManifest::Load(manifest_);
    const auto& pictures = manifest.Pictures();
    BakeCache cache(cacheDir_);
    ArtBakeReport report;
    report.pictures = static_cast<int>(pictures.size());

    std::vector<uint64_t> keys;
    std::vector<size_t> stale;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // keys stays parallel to pictures; the workers and the bundle hashes index it by the same
        // number.
        keys.push_back(cache.KeyOf(pictures[i]));
        if (!cache.Has(pictures[i], keys[i])) stale.push_back(i);
    }

    // Each worker draws whole pictures; rsvg handles and cairo surfaces are never shared.
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        // fetch_add hands each stale index to one worker, so no picture is drawn twice.
        for (size_t n; (n = next.fetch_add(1)) < stale.size();) {
            const size_t i = stale[n];
            try {
                cache.Store(pictures[i], keys[i], PicturePainter::Render(pictures[i]));
            } catch (...) {
                std::lock_guard lock(failureLock);
                // The first failure is kept; moving next to the end lets the other workers finish
                // their current picture and stop.
                if (!failure) failure = std::current_exception();
                next = stale.size();
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too: 4 jobs and 10 stale pictures start 3 threads. With nothing
    // stale none start and work returns at once.
    const size_t threads = std::min<size_t>(static_cast<size_t>(jobs_), stale.size());
    for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    for (auto& worker : workers) worker.join();
    // Read without the lock because the workers have been joined.
    if (failure) std::rethrow_exception(failure);
    report.rendered = static_cast<int>(stale.size());

    std::map<std::string, std::vector<size_t>> bundles;  // bundle path -> pictures in manifest order
    for (size_t i = 0; i < pictures.size(); ++i) bundles[pictures[i].BundlePath()].push_back(i);

    for (const auto& [bundle, members] : bundles) {
        Fnv1a hash;
        // Names and keys go in by manifest order, so adding, removing, changing or reordering
        // members alters the hash.
        for (size_t i : members) {
            hash.Add(pictures[i].EntryName());
            hash.Add(std::to_string(keys[i]));
        }
        const auto path = outputDir_ / bundle;
        auto known = cache.Bundles().find(bundle);
        // A matching hash is not enough: a bundle deleted from the output folder is written again.
        if (known != cache.Bundles().end() && known->second == hash.Value() && std::filesystem::exists(path))
            continue;
        std::vector<BundleWriter::Entry> entries;
        for (size_t i : members) entries.emplace_back(pictures[i].EntryName(), cache.Load(pictures[i]));
        BundleWriter::Write(path, entries);
        cache.SetBundle(bundle, hash.Value());
        ++report.bundlesWritten;
    }

    std::vector<std::string> gone;
    // Names are gathered first, so the cache's bundle list is not changed while it is being
    // walked.
    for (const auto& [bundle, key] : cache.Bundles())
        if (!bundles.count(bundle)) gone.push_back(bundle);
    for (const auto& bundle : gone) {
        std::filesystem::remove(outputDir_ / bundle);
        cache.ForgetBundle(bundle);
        ++report.bundlesRemoved;
    }
    cache.SaveBundles();
    return report;
}

}  // namespace mirel::bake
