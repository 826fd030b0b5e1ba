#pragma once

#include "data/vehicles/cosmetics.h"
#include "data/vehicles/vehicle_base.h"
#include "engine/scene/component.h"
#include "framework/materials/material_renderer.h"

// Components that show a catalogue's current item.
namespace data {

template <class T>
class ItemListener : public engine::Component {
 public:
  /// Whether it follows the changes of the catalogue's current item.
  bool IsListener() const { return _isListener; }
  void SetIsListener(bool isListener) {
    _isListener = isListener;
    ItemDatas<T>::OnChanged().Unsubscribe(this);
    if (isListener) ItemDatas<T>::OnChanged().Subscribe(this, [this](T& item) { OnDataChanged(&item); });
  }

  /// Shows `item`, unless it is null or on show already.
  void OnDataChanged(T* item) {
    if (!item || item == _shown) return;
    _shown = item;
    Show(*item);
  }

 private:
  virtual void Show(T& item) = 0;

  const T* _shown = nullptr;  ///< Only ever compared.
  bool _isListener = false;
};

/// How wear shows on materials.
struct Rust {
  void Describe(engine::Fields& fields);
  /// In [0, 1].
  float LevelAt(float wear) const;
  void Apply(const std::vector<framework::Material>& materials, float level) const;

  std::string colorRustyName;         ///< The materials' number that takes the level.
  std::vector<glm::vec2> rustyCurve;  ///< Keys of wear and level.
};

/// Keeps a copy of the current vehicle below its node.
class VehicleDatasListener : public ItemListener<VehicleBase> {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("isOwner", _isOwner); }
  void Awake() override;

 private:
  void Show(VehicleBase& vehicle) override;

  bool _isOwner = false;  ///< Dresses even a vehicle that the player does not own.
  engine::Ref<engine::Node> _instance;
};

/// Keeps a copy of the wheel at each of its anchors.
class WheelDatasListener : public ItemListener<WheelBase> {
 public:
  void SetRusty(float value, bool force);
  void Describe(engine::Fields& fields) override;

 private:
  void Show(WheelBase& wheel) override;
  void Mount(const engine::Template& wheel, engine::Node& anchor);

  std::vector<engine::Ref<engine::Node>> _wheelPosList;
  float _rustyValue = 0;
  Rust _rust;
  std::vector<engine::Ref<engine::Node>> _instances;
  std::vector<framework::Material> _materials;
};

/// Gives its materials the paint's colour, and flashes them at every upgrade.
class PaintDatasListener : public ItemListener<PaintBase> {
 public:
  void FlashColor();
  void SetRusty(float value) { _rust.Apply(_rustyMaterials, _rust.LevelAt(value)); }

  void Describe(engine::Fields& fields) override;
  void OnEnable() override {
    VehicleBase::OnUpgradeChanged().Subscribe(this, [this] { FlashColor(); });
  }
  void OnDisable() override { VehicleBase::OnUpgradeChanged().Unsubscribe(this); }

 private:
  void Show(PaintBase& paint) override;

  std::string _colorName;
  std::string _textureName = "_MainTex";
  std::vector<framework::Material> _materials;
  engine::Color _currentColor;
  Rust _rust;
  std::vector<framework::Material> _rustyMaterials;
};

/// Gives its renderers the glass's material.
class GlassDatasListener : public ItemListener<GlassBase> {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Show(GlassBase& glass) override;

  std::string _colorName;
  std::string _textureName = "_MainTex";
  std::vector<engine::Ref<framework::MaterialRenderer>> _renderList;
};

}  // namespace data
