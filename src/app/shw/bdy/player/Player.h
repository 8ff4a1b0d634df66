#pragma once
#include "app/shw/bdy/player/Bar.h"
#include "app/shw/bdy/player/Brd.h"
#include "app/shw/bdy/player/BrdCvr.h"
#include "app/shw/bdy/player/BtnBck.h"
#include "app/shw/bdy/player/BtnStt.h"
#include "app/shw/bdy/player/PlyPus.h"
#include "app/Prt.h"
#include "app/kit/Looks.h"
#include "app/shw/bdy/player/Sld.h"
#include "app/shw/bdy/player/TopCvr.h"
#include <optional>

namespace shw {

class Car;

// The player panel under the verse text: the board, with the connecting cover and the idle
// cover over it, and the audio-source selector's start and back buttons. Which of them shows,
// and how the board's parts and the car-mode controls stand, is the panel's look, set from one
// table through setLook; the reader's audio and download handlers choose the look.
class Player : public Prt {
    Q_OBJECT
public:
    // What the panel shows. The looks of the audio events set every part; those of the
    // download events set only the board and the two covers and leave the rest as it is.
    enum class Look {
        Idle,        // the idle cover "Play Audio File"; board and car-mode controls off
        Connecting,  // the connecting cover "Try to connect..." while a verse loads
        Started,     // the board, slider running, "pause" icons: a verse has started
        Playing,     // the board, slider running, "pause" icons
        Paused,      // the board, slider dimmed, "play" icons
        Stopped,     // the board alone, slider dimmed, no taps, car-mode controls off
        Fetching,    // the connecting cover over the board: the verse played is being fetched
        Downloading, // the connecting cover with the download's percentage
        Ahead,       // the board stays up while another verse is fetched ahead
        Failed,      // the idle cover back after the verse played failed to download; the board
                     // and the car-mode controls off, also when the board stood through a move
                     // to the next verse
    };
    // The look an audio payload gives: "snd_Load" connecting, "snd_Started_To_Play" started,
    // "snd_Play" playing, "snd_Pause" paused, "snd_Stop" stopped (none with continuous play:
    // the next verse follows), any other payload idle.
    static std::optional<Look> sndLook(const QString& payload, bool continuous);
    // The look a download payload gives, sameVerse telling whether the download is of the
    // verse played: "dwn_Load" and "dwn_Connected" fetching (none for another verse);
    // "dwn_Progress" downloading, or ahead for another verse during a play session;
    // "dwn_Error" failed (none for another verse); none for any other payload.
    static std::optional<Look> dwnLook(const QString& payload, bool sameVerse, bool session);

    explicit Player(QGraphicsItem* parent = nullptr);
    // Leaves the idle cover fading in; the board, the connecting cover and the two buttons hidden.
    void init() override;
    void update(bool withBody = true) override;
    // Only the topmost visible of the idle cover, the connecting cover and the board listens.
    void activate() override;
    void deactivate() override;
    // Puts the panel in the look; percent is the label of the downloading look ("42 %").
    void setLook(Look look, int percent = 0);
    Look look() const { return looks.current(); }

    Brd* brd;
    BrdCvr* brdCvr;
    TopCvr* topCvr;
    BtnStt* btnStt;
    BtnBck* btnBck;

    // The car-mode controls, which follow the panel's look (given by the body).
    Car* car = nullptr;

    static constexpr qreal Y = 640; // in the body, under the text board

private:
    kit::Looks<Look> looks{Look::Idle};
};

}
