#pragma once

#include <glm/vec3.hpp>

#include "engine/base/Math.h"

// Angles and curves. Angles are in degrees unless a name says otherwise.
namespace Util {

// From 0 to 180.
float CalcYZAngle(glm::vec3 vec1, glm::vec3 vec2);
// The sense of the turn from `fwd` to `targetDir` about `up`: 1, -1 or 0.
int AngleDir(glm::vec3 fwd, glm::vec3 targetDir, glm::vec3 up);
// The turn about the y axis, from 0 to 360.
float ContAngle(glm::vec3 fwd, glm::vec3 targetDir);
// `ContAngle` without the y (type 1), x (2) or z (3) components.
float CalcAngle(glm::vec3 vec1, glm::vec3 vec2, int nCalType);
glm::vec3 GetVector3xy(Vec2 vec, float z);

// Anticlockwise from the x axis.
float GetAngle(Vec2 vStart, Vec2 vEnd);
// The bearing: clockwise from the y axis.
float getAngle(float x1, float y1, float x2, float y2);
Vec2 GetDistanceWithAngle(float radians, float distance);

Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1);
Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2);

}  // namespace Util
