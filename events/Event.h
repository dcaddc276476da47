// The event runner of a scene: a list of scripted events (triggers and actions) tested and run
// once a frame, two layers of 60 screen pictures, 50 integer event variables, the event counter
// through which scripts and their scene exchange requests, and pointers into the scene (freeze
// byte, control number, input state, score, player list, enemy list) through which actions and
// triggers reach the game.
//
// Ownership: the scene owns the Event; the Event owns its events and its unshared layers; an
// event owns its triggers and actions; a layer owns the pictures in its slots. A shared layer is
// a vector of the scene: the runner fills it with 60 pictures and empties it again when it dies.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "combat/OpponentList.h"  // PlayerList, EnemyList

class Picture;
class InputState;
class Score;
class EventData;

// 60 picture slots, indexed 0..59; every slot always holds a picture (a blank one when unused).
using PictureLayer = std::vector<Picture*>;
// 50 ints, indices 0..49.
using EventVariables = std::vector<int>;

class Event {
public:
    static constexpr int kLayerSlots = 60;
    static constexpr int kVariableCount = 50;

    int checkpoint = 0;       // counter value at which the battle's current stage section was built
    int checkpointSoul = 0;   // the player's soul at that moment
    int eventCounter = 0;     // the script position
    int8_t rearmRequest = 0;  // set by WaitAllRunEvents; acted on at the end of update
    uint8_t layer1Shared = 0;
    uint8_t layer2Shared = 0;
    std::list<EventData*> events;  // owned, in run order
    uint8_t difficulty = 1;        // level given to the enemies that AddEnemy / AddEnemy2 add
    PictureLayer* layer1 = nullptr;
    PictureLayer* layer2 = nullptr;
    EventVariables variables;
    uint8_t* freezeFlag = nullptr;
    int* controlNumber = nullptr;
    InputState* input = nullptr;
    Score* score = nullptr;
    PlayerList* players = nullptr;
    EnemyList* enemies = nullptr;
    uint8_t active = 0;  // while 0, update does nothing and returns -1

    Event(uint8_t* freezeFlag, InputState* input, Score* score, PlayerList* players, EnemyList* enemies,
          int* controlNumber);
    virtual ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // One frame: tests and runs the events in list order; returns the counter, or -1 while inactive.
    int update();
    // Updates and draws layer1 slots 0..59, then layer2 slots 0..59; returns 1.
    int draw();
    // Deletes every event; pictures, variables and counter stay.
    void clearEvents();
    // Variable i (0..49). Outside that range: reads 0, writes nothing, and a line goes to Log.txt.
    int getVariable(int i) const;
    void setVariable(int i, int value);
    // Use the scene's vector as layer 1 (2) from now on: the own layer is freed and 60 blank
    // pictures are appended to the scene's vector.
    void sharePictureLayer1(PictureLayer* external);
    void sharePictureLayer2(PictureLayer* external);

    // Layer 1 or 2 by number (any other number: null). Actions resolve their layer through this
    // when they run, so a layer shared after the script was built is still the right one.
    PictureLayer* layer(int which) const;
    // The picture in slot s of layer `which`; null for a slot outside 0..59 (logged).
    Picture* picture(int which, int slot) const;
    // Deletes the picture in slot s of layer `which` and puts p there (the layer owns it from now
    // on). False, with p untouched, for a bad layer or slot (logged).
    bool replacePicture(int which, int slot, Picture* p);
    // The first player, or null for an empty or missing list.
    Player* firstPlayer() const;

private:
    static PictureLayer* makeLayer();
    static void freePictures(PictureLayer* layer);
    void share(PictureLayer*& own, uint8_t& sharedFlag, PictureLayer* external);
};
