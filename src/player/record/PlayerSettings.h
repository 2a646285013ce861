#pragma once

// The switches and one-time prompts that travel with the save.
class PlayerSettings {
public:
    bool SleepModeEnable() const { return m_SleepMode; }
    // Unlike the other setters, it leaves the storing to `SaveSleepMode`.
    void SetSleepModeEnable(bool enabled) { m_SleepMode = enabled; }
    void SaveSleepMode() const;
    void LoadSleepModeEnabled();

    // The review prompt was shown, and the store page was opened from it.
    bool ReviewPopView() const { return m_ReviewPOP; }
    bool ReviewWebView() const { return m_ReviewWebView; }
    void SetReviewPopView(bool seen);
    void SetReviewWebView(bool seen);
    void LoadReviewPOPView();

    bool EffectEnabled() const { return m_effectEnabled; }
    void SetEffectEnabled(bool enabled);
    void LoadEffectEnabled();

private:
    bool m_SleepMode = false;
    bool m_ReviewPOP = false;
    bool m_ReviewWebView = false;
    bool m_effectEnabled = false;
};
