#include "data/components.h"

#include "data/coins/soft_currency_manager.h"

namespace data {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<SoftCurrencyManager>(); }

}  // namespace data
