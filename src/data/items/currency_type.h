/*
 * Names the ways in which an item is unlocked or paid for.
 */
#pragma once

namespace data {

enum class CurrencyType { Level, Ad, Soft, Hard, VIP, Other };

}  // namespace data
