/*
 * Enters the data layer's component types in the engine's table: the catalogue listeners, the data
 * manager and the coin counter.
 */
#include "data/components.h"

#include "data/coins/soft_currency_manager.h"
#include "data/save/data_manager.h"
#include "data/vehicles/listeners.h"

namespace data {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<GlassDatasListener, PaintDatasListener, VehicleDatasListener, WheelDatasListener>();
  types.Add<DataManager>();
  types.Add<SoftCurrencyManager>();
}

}  // namespace data
