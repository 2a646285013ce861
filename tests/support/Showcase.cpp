/*
 * Counts taps and records the application's events in the preferences, where a test can read them
 * without access to the component. The layout binds its nodes and handlers through the names given
 * in Describe.
 */
#include "engine/base/Prefs.h"
#include "engine/input/Input.h"
#include "engine/layout/Schema.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"

namespace {

// Gives the fixture scene of the same name something to do, and leaves a trace of it in the preferences.
class Showcase final : public Component {
public:
    static void Describe(Schema<Showcase>& schema) {
        schema.Field("taps", &Showcase::mTaps);
        schema.Field("cover", &Showcase::mCover);
        schema.Handler("Click_Count", &Showcase::Click_Count);
        schema.Handler("Click_Cover", &Showcase::Click_Cover);
    }

    void Start() override { ShowTaps(); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Update() override {
        if (Input::KeyPressed(Key::Back)) Engine::RequestQuit();
    }

private:
    // Appends, so the order of events is kept: a pause and a resume add "pause;resume;".
    static void Note(const char* event) { Prefs::SetString("life", Prefs::GetString("life") + event + ';'); }
    // The count is kept in the preferences alone, so a scene started later shows the taps of
    // earlier ones.
    void ShowTaps() { SetText(mTaps, std::to_string(Prefs::GetInt("taps"))); }
    void Click_Cover() { SetActive(mCover, true); }
    void Click_Count() {
        Prefs::SetInt("taps", Prefs::GetInt("taps") + 1);
        ShowTaps();
    }

    Ref<Label> mTaps;
    Ref<Node> mCover;
};

}  // namespace

REGISTER_COMPONENT(Showcase, Component);
