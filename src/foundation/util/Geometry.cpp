/*
 * Measures angles between vectors and finds points on lines and curves, keeping no state.
 * CalcAngle drops one component and hands over to ContAngle, which takes the unsigned angle from
 * CalcYZAngle and uses the sign from AngleDir to tell the two senses of turn apart.
 */
#include "foundation/util/Geometry.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace Util {

float CalcYZAngle(glm::vec3 vec1, glm::vec3 vec2) {
    const float lengths = glm::length(vec1) * glm::length(vec2);
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. A vector
    // of no length gives 0.
    return lengths == 0 ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(vec1, vec2) / lengths, -1.0f, 1.0f)));
}

int AngleDir(glm::vec3 fwd, glm::vec3 targetDir, glm::vec3 up) {
    const float turn = glm::dot(glm::cross(fwd, targetDir), up);
    return (turn > 0) - (turn < 0);
}

float ContAngle(glm::vec3 fwd, glm::vec3 targetDir) {
    const float angle = CalcYZAngle(fwd, targetDir);
    // From (0, 0, 1), a turn to (1, 0, 0) gives 90 and one to (-1, 0, 0) gives 360 - 90 = 270. The
    // fmod turns a full 360 into 0.
    return AngleDir(fwd, targetDir, {0, 1, 0}) == -1 ? std::fmod(360 - angle, 360.0f) : angle;
}

float CalcAngle(glm::vec3 vec1, glm::vec3 vec2, int nCalType) {
    const glm::vec3 kept(nCalType != 2, nCalType != 1, nCalType != 3);
    return ContAngle(vec1 * kept, vec2 * kept);
}

glm::vec3 GetVector3xy(Vec2 vec, float z) {
    return {vec, z};
}

float GetAngle(Vec2 vStart, Vec2 vEnd) {
    return glm::degrees(std::atan2(vEnd.y - vStart.y, vEnd.x - vStart.x));
}

float getAngle(float x1, float y1, float x2, float y2) {
    return glm::degrees(std::atan2(x2 - x1, y2 - y1));
}

Vec2 GetDistanceWithAngle(float radians, float distance) {
    return Vec2(std::cos(radians), std::sin(radians)) * distance;
}

Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1) {
    return (1 - t) * p0 + t * p1;
}

Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

}  // namespace Util
