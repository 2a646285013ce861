#pragma once

// The base of whatever a recycling list can show as a row.
struct ListDataBase {};
