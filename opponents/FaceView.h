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

class FaceView {
public:
    virtual ~FaceView() = default;
    virtual void ShowFace(int opponent, Face face) = 0;
};

} // namespace varnok
