#pragma once

#include <optional>
#include <string_view>

#include "world/buildings/BuildingTypes.h"

class Building;
class BuildingSlot;
class Driver;
class Node;
struct BuildingData;

// Plays as an ordinary person would: it takes what is free, buys what pays back soon, and taps for guests in between.
// It reads the game's state to decide, but acts only by taps, drags, the wheel and the back key.
class SimplePlayer {
public:
    explicit SimplePlayer(Driver& driver) : mDriver(driver) {}

    // One errand, which takes some seconds.
    void Act();
    // Answers whatever is on top until the street is free again.
    void ClearScreen();

    // The price of the cheapest thing that could be bought for gold.
    static int64_t CheapestOffer();
    // What guests have lately paid in a second.
    double Income() const { return mIncome; }

private:
    struct Offer {
        BuildingSlot* slot;
        int64_t price;
        // Roughly, the share by which it raises the street's income.
        double gain;
        // A new building, or else an upgrade of `stat`, or else a remodelling.
        const BuildingData* kind = nullptr;
        BuildStat stat = BuildStat::None;
    };

    static std::vector<Offer> Offers();
    std::optional<Offer> Choose() const;
    void Buy(const Offer& offer);

    void MeasureIncome();
    bool CompleteConstruction();
    bool MoveOn();
    void CollectGifts();
    void Decorate();
    void CallGuests();

    void SetTouchMode(bool on);
    void PanTo(const Node& node);
    // Taps the first reachable button below a node that has the handler; false when there is none.
    bool Tap(std::string_view handler, Node* within = nullptr);
    // The same, scrolling the list of the top popup until it shows.
    bool ScrollAndTap(std::string_view handler, Node* within = nullptr);

    Driver& mDriver;
    double mIncome = 0;
    double mMeasuredAt = 0;
    int64_t mRevenue = 0;
    double mNextGifts = 120;
};
