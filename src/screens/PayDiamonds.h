#pragma once

// Takes the price. When the balance is short it takes nothing, tells the player so and gives false.
[[nodiscard]] bool PayDiamonds(int price);
