#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"
#include "ui/popups/TWPopupScreen.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velisto {
class PlatformFontAssetManager;
class VLSParticleEmitter;
} // namespace velisto

namespace tarnwick {

class TWAnimationSequenceV2;
class TWIncrementerLabel;

enum class LBAnimType : std::uint8_t { RankUp = 0, WeeklyWinner = 1, TournamentWinner = 2 };

/// Builds the celebrations of the leaderboards: the player's climb on the weekly board, and the podium places of a
/// week and of a tournament, with the rank and the prize that they show.
class LBAnimations : public EngineObject {
public:
    /// One celebration, full screen. The back key waits for its end.
    class LBAnimation : public TWPopupScreen {
    public:
        explicit LBAnimation(LBAnimType type);
        ~LBAnimation() override;

        void AddLayout(const std::string& name, int sheetCount);
        void SetupSequencer(const std::string& animationFile);
        void InitFontHandler(const std::string& fontFile);

        void LoadContent() override;
        void UnloadContent() override;
        void Update(std::int64_t time) override;
        void HandleBackButton() override {}
        void ClosePopUp() override { TWPopupScreen::ClosePopUp(); }

        void PlaySequence(const std::string& name, bool init);
        void PlayNativeAnim();
        void StartEmitters(bool first, bool rest);
        LBAnimType GetType() const { return animType; }

    protected:
        velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

    private:
        void LoadBg();
        void UnloadBg();
        void SequenceCompleteHandle(EngineObject* name);
        void NativeAnimUpdater(double value);
        void SurfacingZoomUpdate(double value);
        void SurfacingZoomComplete();
        void TriggerArrowAnim();
        void ArrowAnimUpdate(double value);
        void ArrowAnimComplete();
        velisto::VLSDrawable* CreateRankUpEntry(const velisto::LayoutEntry& entry);
        velisto::VLSDrawable* CreateWinnerEntry(const velisto::LayoutEntry& entry);
        velisto::VLSDrawable* AddFireworks(const velisto::LayoutEntry& entry);
        velisto::VLSDrawable* AddBadge(const velisto::LayoutEntry& entry);
        void AddPlayerPicture(const velisto::LayoutEntry& badge);
        velisto::VLSDrawable* AddWinnerLabel(const velisto::LayoutEntry& entry);
        void SetAlpha(const char* name, double alpha);

        LBAnimType animType;
        std::vector<std::string> layoutNames;
        std::vector<int> layoutSheetCounts;
        Ref<TWAnimationSequenceV2> sequencer;
        int nativeStep = 0;
        int beatCount = 0;
        bool particlesOn = false;
        int arrowPhase = 0;
        float savedMusicVolume = 1;
        std::vector<Weak<velisto::VLSParticleEmitter>> emitters;
        std::unique_ptr<velisto::PlatformFontAssetManager> fontManager;
        std::vector<Weak<TWIncrementerLabel>> countingLabels;
        /// The picture that the layouter found for each entry, by name.
        std::map<std::string, std::string> frameNames;
    };

    static LBAnimations* GetInstance();

    /// The caller shows the popup; null for an unknown type.
    Ref<TWPopupScreen> PlayAnimation(LBAnimType type);
    /// One step of the celebration on screen.
    static void ProcessEvent(LBAnimType type, int step);
    void SetRank(std::int64_t value) { rank = value; }
    void SetRewardAmount(std::int64_t coins) { rewardAmount = coins; }
    std::int64_t GetRank() const { return rank; }
    std::int64_t GetRewardAmount() const { return rewardAmount; }
    bool getRankUpShownInSession() const { return rankUpShownInSession; }
    void setRankUpShownInSession(bool shown) { rankUpShownInSession = shown; }

private:
    friend class LBAnimation;

    std::int64_t rank = 0;
    std::int64_t rewardAmount = 0;
    bool rankUpShownInSession = false;
    Weak<LBAnimation> currentAnimation;
};

} // namespace tarnwick
