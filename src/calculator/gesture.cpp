/*
 * Tracks drag movement against straight swipe lines and chains the lines into a sequence. A
 * GestureLine accumulates motion until it passes startDistance in its direction, then measures
 * afresh. From there it fails once drift across its axis reaches maxDeviation, and completes past
 * completeDistance. GestureSequence feeds each dragUpdate to the current step and advances when
 * that step completes. It reports true through onResult_ after the last step, and dragEnd reports
 * false while the sequence is still active.
 */
#include "calculator/gesture.h"

#include <cmath>
#include <utility>

namespace korvath {

// A horizontal line watches vertical drift, and a vertical line watches horizontal drift.
GestureLine::GestureLine(GestureDirection dir)
    : direction(dir),
      _counterAxis(dir == GestureDirection::left || dir == GestureDirection::right ? GestureAxis::vertical
                                                                                 : GestureAxis::horizontal) {
    reset();
}

void GestureLine::reset() {
    _gestureX = 0;
    _gestureY = 0;
    started = false;
    completed = false;
    failed = false;
}

bool GestureLine::reachedStart() const {
    switch (direction) {
        case GestureDirection::left: return _gestureX <= -startDistance;
        case GestureDirection::right: return _gestureX >= startDistance;
        case GestureDirection::up: return _gestureY <= -startDistance;
        case GestureDirection::down: return _gestureY >= startDistance;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

bool GestureLine::reachedCompletion() const {
    switch (direction) {
        case GestureDirection::left: return _gestureX < -completeDistance;
        case GestureDirection::right: return _gestureX > completeDistance;
        case GestureDirection::up: return _gestureY < -completeDistance;
        case GestureDirection::down: return _gestureY > completeDistance;
    }
    return false;
}

void GestureLine::update(double dx, double dy) {
    if (!started) {
        _gestureX += dx;
        _gestureY += dy;
        if (!reachedStart()) return;
        // The line is measured from here on; the movement that started it counts again below.
        started = true;
        _gestureX = 0;
        _gestureY = 0;
    }
    // A failed line ignores all further motion and never completes.
    if (failed) return;

    _gestureX += dx;
    _gestureY += dy;

    const double across = _counterAxis == GestureAxis::horizontal ? _gestureX : _gestureY;
    // Failure is checked before completion, so an update that crosses both limits counts as a
    // failure.
    if (std::abs(across) >= maxDeviation) {
        failed = true;
        return;
    }
    if (reachedCompletion()) completed = true;
}

GestureSequence::GestureSequence(std::vector<std::shared_ptr<Gesture>> gestures, std::function<void(bool)> onResult)
    : gestures_(std::move(gestures)), onResult_(std::move(onResult)) {}

void GestureSequence::dragStart() {
    _active = true;
    _index = 0;
    // Every step is reset at each drag start, so flags left from an earlier drag do not carry
    // over.
    for (auto& g : gestures_) g->reset();
}

void GestureSequence::dragUpdate(double dx, double dy) {
    if (!_active) return;
    if (_index >= gestures_.size()) return;  // an empty sequence has nothing to follow
    Gesture& current = *gestures_[_index];
    current.update(dx, dy);

    // A failure of the previous step here clears _active without calling onResult_, and dragEnd
    // then reports nothing either.
    if (!current.started && _index > 0) {
        // Until the next step begins, the previous one keeps watching the drift across it.
        Gesture& previous = *gestures_[_index - 1];
        previous.update(dx, dy);
        if (previous.failed) _active = false;
        return;
    }
    if (current.completed) {
        // The completed step stays completed. The next update goes to the following step, which
        // must first reach its own start distance.
        ++_index;
        if (_index == gestures_.size()) {
            _active = false;
            if (onResult_) onResult_(true);
        }
    }
}

void GestureSequence::dragEnd() {
    if (_active) {
        _active = false;
        if (onResult_) onResult_(false);
    }
}

}  // namespace korvath
