/*
 * Keeps the preferences in one Store in memory and tracks by key what the storage has yet to
 * receive. Setters and deletions change the values and mark the key, while texts from
 * SetStringLater wait as functions until a read or a commit builds them. CommitIfDue counts the
 * waiting time and calls Commit, which looks up the current value of each marked key and hands
 * them all over together.
 */
#include "engine/base/Prefs.h"

#include <set>
#include <utility>

#include "engine/base/Immortal.h"

namespace {

// Short enough that a change is on disk within a second even when the frames are slow.
constexpr float kLongestWait = 0.75f;

struct Store {
    PrefMap values;
    std::map<std::string, std::function<std::string()>, std::less<>> unbuilt;
    // Keys only: the value is looked up at commit time, so many changes to one key cost one write,
    // and a marked key without a value means a deletion.
    std::set<std::string, std::less<>> changed;
    PreferenceStorage* storage = nullptr;
    float waited = 0;
    bool flushAsked = false;

    void MarkChanged(std::string_view key) {
        if (!changed.contains(key)) changed.emplace(key);
    }

    void Put(std::string_view key, PrefValue value) {
        const auto found = values.find(key);
        if (found == values.end()) {
            values.emplace(key, std::move(value));
        } else if (found->second != value) {
            // The comparison covers the type too, so replacing the int 1 by the float 1 counts as
            // a change. An equal value of the same type leaves the key unmarked.
            found->second = std::move(value);
        } else {
            return;
        }
        MarkChanged(key);
    }

    void Build(std::string_view key) {
        if (const auto found = unbuilt.find(key); found != unbuilt.end()) {
            // The entry leaves the map before its function runs, so a function that reads its own
            // key does not start itself again. The extracted node also keeps alive the key that
            // BuildAll passes as a view.
            const auto entry = unbuilt.extract(found);
            Put(entry.key(), entry.mapped()());
        }
    }

    void BuildAll() {
        while (!unbuilt.empty()) Build(unbuilt.begin()->first);
    }

    void DropUnbuilt(std::string_view key) {
        if (const auto found = unbuilt.find(key); found != unbuilt.end()) unbuilt.erase(found);
    }

    const PrefValue* Find(std::string_view key) {
        Build(key);
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
};

Store& TheStore() {
    return Immortal<Store>();
}

template <class T>
T Get(std::string_view key, T fallback) {
    // A null from Find passes through get_if as null, so an absent key and a wrong type both end
    // in the fallback.
    const T* value = std::get_if<T>(TheStore().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool Prefs::HasKey(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}

const PrefMap& Prefs::All() {
    TheStore().BuildAll();
    return TheStore().values;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    // A text still waiting would otherwise be built later and overwrite this newer value.
    TheStore().DropUnbuilt(key);
    TheStore().Put(key, std::move(value));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Prefs::SetStringLater(std::string_view key, std::function<std::string()> build) {
    // The key is not marked here. Put does that once the text is built, and only if it differs
    // from the value held.
    auto& unbuilt = TheStore().unbuilt;
    if (const auto found = unbuilt.find(key); found != unbuilt.end()) {
        found->second = std::move(build);
    } else {
        unbuilt.emplace(key, std::move(build));
    }
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    store.DropUnbuilt(key);
    if (const auto found = store.values.find(key); found != store.values.end()) {
        // Marking comes first because it copies the key, which may be a view of the very string
        // that the erasure frees.
        store.MarkChanged(key);
        store.values.erase(found);
    }
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    for (const auto& [key, value] : store.values) store.MarkChanged(key);
    store.values.clear();
    store.unbuilt.clear();
}

void Prefs::Flush() {
    TheStore().flushAsked = true;
}

void Prefs::Attach(PreferenceStorage* storage) {
    Store& store = TheStore();
    // Replaces the whole store, so waiting texts, marks and the elapsed time go too. With a null
    // storage the present values and marks stay.
    if (storage) store = {.values = storage->Load()};
    store.storage = storage;
}

void Prefs::CommitIfDue(float secondsPassed) {
    Store& store = TheStore();
    // Time counts only while something waits. With frames of 0.25 seconds the third one reaches
    // the limit and commits.
    if (!store.changed.empty() || !store.unbuilt.empty()) store.waited += secondsPassed;
    if (store.flushAsked || store.waited >= kLongestWait) Commit();
}

bool Prefs::Commit() {
    Store& store = TheStore();
    // Must precede the loop below, since building a text may add its key to the changed set.
    store.BuildAll();
    // Reset before the attempt, so that after a failure the next try comes after another full
    // wait, not on every frame.
    store.waited = 0;
    store.flushAsked = false;
    if (store.storage && !store.changed.empty()) {
        PrefChanges changes;
        for (const std::string& key : store.changed) {
            const PrefValue* value = store.Find(key);
            changes.emplace(key, value ? std::optional(*value) : std::nullopt);
        }
        if (!store.storage->Commit(changes)) return false;
    }
    // Reached without a storage as well: the marks are dropped and the values stay in memory.
    store.changed.clear();
    return true;
}
