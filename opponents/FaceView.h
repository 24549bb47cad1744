#pragma once
// Where the opponent's face is drawn: the table screen's portrait, or a recorder in tests and tools.

namespace varnok {

class FaceView {
public:
    virtual ~FaceView() = default;
    // eye and mouth are frame numbers 1..4.
    virtual void ShowFace(int opponent, int eye, int mouth) = 0;
};

} // namespace varnok
