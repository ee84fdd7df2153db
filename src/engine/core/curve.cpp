/*
 * Provides fixed easing functions and curves through keys, where each segment is a cubic that
 * meets its neighbours with the same slope.
 */
#include "engine/core/curve.h"

#include <QEasingCurve>

namespace Quillon {

float Eased(Ease pEase, float pT) {
    // Indexed by the value of Ease, so both lists must keep the same order.
    static const QEasingCurve CURVES[] = {
        QEasingCurve::Linear,    QEasingCurve::InSine,     QEasingCurve::OutSine,   QEasingCurve::InOutSine,
        QEasingCurve::InQuad,    QEasingCurve::OutQuad,    QEasingCurve::InOutQuad, QEasingCurve::InCubic,
        QEasingCurve::OutCubic,  QEasingCurve::InCirc,     QEasingCurve::InBack,    QEasingCurve::OutBack,
        QEasingCurve::InOutBack, QEasingCurve::OutElastic, QEasingCurve::OutBounce,
    };
    if (pT <= 0 || pT >= 1)
        return Clamp01(pT);
    return static_cast<float>(CURVES[static_cast<int>(pEase)].valueForProgress(pT));
}

// The harmonic mean of the neighbouring slopes keeps the line between its keys.
float Curve::Slope(size_t pIndex) const {
    if (pIndex == 0 || pIndex + 1 == _keys.size())
        return 0;
    const Vec2 before = _keys[pIndex] - _keys[pIndex - 1];
    const Vec2 after = _keys[pIndex + 1] - _keys[pIndex];
    // A peak, a valley or a level neighbour gets a flat slope, which also keeps zero out of the
    // divisions below.
    if (before.y * after.y <= 0)
        return 0;
    // Slopes of 1 and 3 give 1.5, nearer the gentler one.
    return 2 / (before.x / before.y + after.x / after.y);
}

float Curve::Evaluate(float pTime) const {
    if (_keys.empty())
        return 0;
    size_t next = 0;
    // Passes keys at the same time too, so with keys in order span.x is above zero.
    while (next < _keys.size() && _keys[next].x <= pTime)
        ++next;
    if (next == 0 || next == _keys.size())
        return (next == 0 ? _keys.front() : _keys.back()).y;

    const Vec2 from = _keys[next - 1];
    const Vec2 span = _keys[next] - from;
    const float t = (pTime - from.x) / span.x;
    const float rest = 1 - t;
    // With both slopes flat, t = 0.5 gives the midpoint of the two values.
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * rest * (Slope(next - 1) * rest - Slope(next) * t);
}

} // namespace Quillon
