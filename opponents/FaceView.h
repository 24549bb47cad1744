#pragma once
// Where the opponent's face is drawn: the table screen's portrait, or a recorder in tests and tools.

#include <optional>

namespace varnok {

// A face: the frame of the portrait's eyes and the frame of its mouth, 1..4 each. A face written in
// the code is checked as it compiles: a frame out of range does not build.
struct Face {
    constexpr Face() = default; // the resting face
    consteval Face(int eyeFrame, int mouthFrame) : eye(Checked(eyeFrame)), mouth(Checked(mouthFrame)) {}
    // Frames known only at run time; none when one is out of range.
    static constexpr std::optional<Face> FromFrames(int eyeFrame, int mouthFrame) {
        if (eyeFrame < 1 || eyeFrame > 4 || mouthFrame < 1 || mouthFrame > 4)
            return std::nullopt;
        Face face;
        face.eye = eyeFrame;
        face.mouth = mouthFrame;
        return face;
    }
    friend bool operator==(Face, Face) = default;

    int eye = 1;
    int mouth = 1;

private:
    static consteval int Checked(int frame) {
        if (frame < 1 || frame > 4)
            throw "a face's frames are 1..4"; // no constant: the face does not compile
        return frame;
    }
};

// The faces the game shows, named by what the frames show (eyes; mouth).
inline constexpr Face kResting{1, 1};  // looking ahead; closed
inline constexpr Face kTalking{1, 2};  // looking ahead; wide open
inline constexpr Face kUneasy{1, 3};   // looking ahead; small wavy line
inline constexpr Face kAgape{1, 4};    // looking ahead; small open circle
inline constexpr Face kSmiling{2, 1};  // closed in a smile; closed
inline constexpr Face kLaughing{2, 2}; // closed in a smile; wide open
inline constexpr Face kCooing{2, 4};   // closed in a smile; small open circle
inline constexpr Face kShouting{3, 2}; // open or narrowed; wide open
inline constexpr Face kWavy{3, 3};     // open or narrowed; small wavy line
inline constexpr Face kWary{3, 4};     // open or narrowed; small open circle
inline constexpr Face kDismayed{4, 4}; // closed (frowning, or with a drop of sweat); small open circle

class FaceView {
public:
    virtual ~FaceView() = default;
    virtual void ShowFace(int opponent, Face face) = 0;
};

} // namespace varnok
