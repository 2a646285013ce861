#pragma once

#include <string_view>

class Label;
class Sprite;

// Gives a button the disabled look. Each widget may be absent.
void GreyOut(Sprite* button, Label* label, Sprite* icon = nullptr, std::string_view greyIcon = {});
