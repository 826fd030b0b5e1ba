/*
 * Holds the built-in texts as constant rows and turns them into an English and a Russian table on
 * request. The registry behind Sl asks for them once, on first use, and makes English the base
 * language. Lookups try these tables before the ones read from "Texts", so a row added here hides
 * an extra text with the same key. A new row needs no other registration: its key can be asked for
 * as soon as the registry is filled.
 */
#include "framework/localisation/text_table.h"

namespace framework {
namespace {

// The rows are filled by position, in the order key, English, Russian. All three fields have the
// same type, so the compiler does not notice two swapped texts. They point at string literals,
// which last for the whole run, so a row owns nothing and the table can be constexpr.
struct Row {
  // Matched exactly, including case, spaces and punctuation: "Replays" and "REPLAYS" are two rows
  // with their own captions. Two keys may also share an English text and still have to stay apart,
  // because Russian inflects the word: "GoalBreakHead" and "GoalHitHead" are both "head", but
  // "голову" in one and "головой" in the other. Code and scene data ask by this string, so
  // renaming it here alone leaves them with a missing key.
  const char* key;
  // Either a text or kSame, which suits keys that already read as a caption, such as "Play". There
  // the key is what the player sees, so to reword the caption keep the key and write a text in
  // place of kSame. "Arrow Turrel" works that way: the key keeps its spelling while the player
  // reads "Arrow Turret". Plural rows list two forms here, many and one, and a number that asks
  // for "few" falls back to the first.
  const char* english;
  // Needs a text in each row, even where it equals the English one, as in "OK", because kSame is
  // only tested for the English column. Plural rows list three forms here. For "NPoints", 5 gives
  // "очков", 21 gives "очко" by its last digit, and 3 gives "очка"; 11 gives "очков", since 5 to
  // 20 are tested before the last digit.
  const char* russian;
};

/// The English text is the key itself.
constexpr const char* kSame = nullptr;

// Lookups go by key, so rows may be grouped freely. A "{0}" is filled by Sl::Format and has to
// appear in both languages, or the argument is lost in one: "BuyDialog" with "Jeep" becomes "Do
// you want to buy Jeep?". Commas separate forms only when a text is asked for with a number; a
// plain lookup returns the whole list, so the plural rows at the end are meant to be read with
// one. Markup such as the color tags in "Reward" is part of the text and has to be repeated in
// each translation.
constexpr Row kRows[] = {
    // Menus
    {"GAMETITLE", "VORTELLINE", "ВОРТЕЛЛИН"},
    {"PlayTip", "Tap and hold", "Нажми и держи"},
    {"Play", kSame, "Играть"},
    {"Editor", kSame, "Редактор"},
    {"Replays", kSame, "Повторы"},
    {"Exit", kSame, "Выход"},
    {"Back", kSame, "Назад"},
    {"SELECTLEVEL", "LEVEL SELECT", "ВЫБОР УРОВНЯ"},
    {"LEVELEDITOR", "LEVEL EDITOR", "РЕДАКТОР УРОВНЕЙ"},
    {"NEW LEVEL", kSame, "НОВЫЙ УРОВЕНЬ"},
    {"REPLAYS", kSame, "ПОВТОРЫ"},
    {"COLORS", kSame, "ЦВЕТА"},
    {"COLOR1", "Color 1", "Цвет 1"},
    {"COLOR2", "Color 2", "Цвет 2"},
    {"COLOR3", "Element", "Элемент"},
    {"ComingSoonLevels", "New levels are coming soon...", "Скоро появятся новые уровни..."},
    {"Level", kSame, "Уровень"},
    {"Vehicle", kSame, "Транспорт"},
    {"Score", kSame, "Очки"},

    // The ride
    {"LOADING", "LOADING...", "ЗАГРУЗКА..."},
    {"PREVPOSE", "PREV\nPOSE", "ПРЕД.\nПОЗА"},
    {"NEXTPOSE", "NEXT\nPOSE", "СЛЕД.\nПОЗА"},
    {"VEHICLES", kSame, "ТРАНСПОРТ"},
    {"PROPS", kSame, "ПРЕДМЕТЫ"},
    {"CHARACTER", kSame, "ПЕРСОНАЖ"},
    {"START", kSame, "СТАРТ"},
    {"RESET", kSame, "СБРОС"},
    {"EJECT", kSame, "КАТАПУЛЬТА"},
    {"DONE", kSame, "ГОТОВО"},
    {"SELECT PLACE", kSame, "ВЫБЕРИ МЕСТО"},
    {"GAS", kSame, "ГАЗ"},
    {"BRAKE", kSame, "ТОРМОЗ"},
    {"SCORE", kSame, "ОЧКИ"},
    {"BEST", kSame, "РЕКОРД"},
    {"VEHICLE SELECT", kSame, "ВЫБОР ТРАНСПОРТА"},
    {"PROPS SELECT", kSame, "ВЫБОР ПРЕДМЕТА"},
    {"CHARACTER SELECT", kSame, "ВЫБОР ПЕРСОНАЖА"},
    {"DISMOUNT COMPLETED", kSame, "ЗАЕЗД ЗАВЕРШЁН"},
    {"LEVEL RECORD", "!!! NEW RECORD !!!", "!!! НОВЫЙ РЕКОРД !!!"},
    {"AGAIN", kSame, "ЕЩЁ РАЗ"},
    {"TO MENU", kSame, "В МЕНЮ"},
    {"EDITOR", kSame, "РЕДАКТОР"},
    {"REPLAY", kSame, "ПОВТОР"},
    {"GET FREE COINS!", kSame, "ПОЛУЧИ МОНЕТЫ!"},
    {"Coins Earned", "Coins Earned:", "Получено монет:"},
    {"Damage Score", "Damage Score:", "Очки за урон:"},
    {"Air Time Score", "Air Time Score:", "Очки за полёт:"},
    {"Flip Score", "Flip Score:", "Очки за кувырки:"},
    {"Bone Breaking Score", "Bone Breaking Score:", "Очки за переломы:"},
    {"Dismemberment Score", "Dismemberment Score:", "Очки за расчленение:"},
    {"Vehicle Breaking Score", "Vehicle Breaking Score:", "Очки за поломки:"},

    // Buttons
    {"OK", kSame, "OK"},
    {"Cancel", kSame, "Отмена"},
    {"Resume", kSame, "Продолжить"},
    {"ToMenu", "To Menu", "В меню"},
    {"Watch", kSame, "Смотреть"},
    {"Rename", kSame, "Переименовать"},
    {"Save", kSame, "Сохранить"},
    {"Load", kSame, "Загрузить"},
    {"Yes", kSame, "Да"},
    {"No", kSame, "Нет"},
    {"SPEED:", kSame, "СКОРОСТЬ:"},

    // Statistics
    {"STATISTICS", kSame, "СТАТИСТИКА"},
    {"MaxBrokenBones", "Max bone breaks", "Рекорд переломов"},
    {"BrokenBones", "Total bones breaks", "Всего переломов"},
    {"BrokenHead", "Total head breaks", "Переломов черепа"},
    {"BrokenLegs", "Total legs breaks", "Переломов ног"},
    {"BrokenArms", "Total arms breaks", "Переломов рук"},
    {"BrokenSpine", "Total spine breaks", "Переломов позвоночника"},
    {"BrokenVehicleParts", "Total vehicle breaks", "Поломок транспорта"},
    {"MaxSpeed", "Max speed", "Рекорд скорости"},
    {"StartsCount", "Total dismounts", "Всего заездов"},
    {"BestScore", "Best score", "Лучший счёт"},
    {"TotalDismemberments", "Total dismemberments", "Оторвано частей тела"},
    {"FlipsCount", "Total flips", "Всего кувырков"},
    {"MaxFlipsCount", "Max flips", "Рекорд кувырков"},
    {"AirTime", "Total air time", "Всего в воздухе"},
    {"MaxAirTime", "Max air time", "Самый долгий полёт"},

    // Dialogs
    {"PauseDialog", "GAME IS PAUSED", "ИГРА НА ПАУЗЕ"},
    {"ExitDialog", "Do you want to exit the game?", "Хочешь выйти из игры?"},
    {"BuyDialog", "Do you want to buy {0}?", "Хочешь купить {0}?"},
    {"ReplaySpeed", "speed: ", "скорость: "},
    {"InputPlaceholder", "Enter text here...", "Введи текст..."},
    {"SaveReplayDialog", "Enter replay name to save", "Введи имя для этого повтора"},
    {"ReplayEmptyDialog", "Can't save replay with empty name", "Нельзя сохранить повтор без имени"},
    {"ReplayExistsDialog", "Replay with name {0} already exists", "Повтор с именем {0} существует"},
    {"ReplayDeleteDialog", "Do you want to delete replay {0}?", "Хочешь удалить повтор {0}?"},
    {"NotEnoughMemoryDialog", "Not enough free memory", "Недостаточно свободной памяти"},
    {"NotEnoughMoneyForManual", "Not enough money for MANUAL HANDLING MODE \n You need {0} coins",
     "Недостаточно денег для покупки РУЧНОГО РЕЖИМА УПРАВЛЕНИЯ \n Необходимо {0} монет"},
    {"BuyManualDialog", "Do you want to buy MANUAL HANDLING MODE for {0} coins?",
     "Хочешь купить РУЧНОЙ РЕЖИМ УПРАВЛЕНИЯ за {0} монет?"},
    {"ReplayDialog", "Do you want to start record?", "Хочешь начать запись?"},
    {"CustomLevelDeleteDialog", "Do you want to delete level {0}?", "Хочешь удалить уровень {0}?"},
    {"RenameLevelDialog", "Enter level name", "Введи имя уровня"},
    {"LevelEmptyDialog", "Level name can't be empty", "Имя уровня не может быть пустым"},
    {"LevelExistsDialog", "Level with name {0} already exists", "Уровень с именем {0} существует"},
    {"ExitLevelEditorDialog", "Do you want to exit the levels editor?", "Хочешь выйти из редактора уровней?"},
    {"BackupDialog", "Choose your backup action!", "Что сделать с резервной копией?"},
    {"MissedBackupExistDialog", "Backup file not found!", "Резервная копия не найдена!"},
    {"SaveBackupDialog", "Do you want to save backup?", "Хочешь сохранить резервную копию?"},
    {"LoadBackupDialog", "Do you want to load backup?", "Хочешь загрузить резервную копию?"},
    {"Reward", "Earned <color=#CCAA00>{0}</color> coins", "Получено <color=#CCAA00>{0}</color> монет"},

    // Goals, whose descriptions are pieced together from these
    {"GoalScore", "Score", "Набери"},
    {"GoalBreak", "Break", "Сломай"},
    {"GoalBones", "bones", "кости"},
    {"GoalBreakHead", "head", "голову"},
    {"GoalBreakSpine", "spine", "позвоночник"},
    {"GoalBreakArm", "arm", "руку"},
    {"GoalBreakLeg", "leg", "ногу"},
    {"GoalMake", "Make", "Сделай"},
    {"GoalAir", "Hold in air", "Продержись в воздухе"},
    {"GoalWithoutVehicle", "without vehicle", "без транспорта"},
    {"GoalHitHead", "head", "головой"},
    {"GoalHitSpine", "spine", "спиной"},
    {"GoalHitArm", "arm", "рукой"},
    {"GoalHitLeg", "leg", "ногой"},
    {"GoalVelocity", "Reach {0} km/h velocity", "Набери скорость {0} км/ч"},
    {"GoalTNT", "Explode {0} TNT", "Взорви {0} TNT"},
    {"GoalArrows", "Get hit from arrows", "Попади под стрелы"},
    {"GoalSaws", "Get hit from saws", "Попади под пилу"},
    {"GoalAlive", "without head break", "с целой головой"},
    {"GoalMeters", "Move", "Преодолей"},
    {"GoalOnce", "at once", "за один заезд"},
    {"GoalsCompleted", "All goals completed", "Все цели выполнены"},

    // Levels
    {"Simple Stairs", kSame, "Простая лестница"},
    {"Slide Down", kSame, "Горка"},
    {"Straight Line", kSame, "Прямая"},
    {"Rabbit's Hole", kSame, "Кроличья нора"},
    {"Big Stairs", kSame, "Большая лестница"},
    {"Big Slide Down", kSame, "Большая горка"},
    {"Fun Fans", kSame, "Весёлые вентиляторы"},
    {"Let's Dance", kSame, "Потанцуем"},
    {"Monster's Jaws", kSame, "Пасть монстра"},
    {"Pinball", kSame, "Пинбол"},
    {"Meteor Shower", kSame, "Метеоритный дождь"},
    {"Pendulums vs Fans", kSame, "Маятники и вентиляторы"},
    {"Arrows Shower", kSame, "Град стрел"},
    {"Saws", kSame, "Пилы"},
    {"Choose your Path", kSame, "Выбери свой путь"},
    {"3 Holes", kSame, "3 ямы"},
    {"ZigZag", kSame, "Зигзаг"},
    {"Stairs and Holes", kSame, "Лестницы и ямы"},

    // Vehicles
    {"None", kSame, "Ничего"},
    {"Shop Cart", kSame, "Тележка"},
    {"Chair", kSame, "Кресло"},
    {"Scooter", kSame, "Самокат"},
    {"Bed", kSame, "Кровать"},
    {"Skate", kSame, "Скейт"},
    {"Big Skate", kSame, "Большой скейт"},
    {"Moped", kSame, "Мопед"},
    {"Bike", kSame, "Велосипед"},
    {"Fitball", kSame, "Фитбол"},
    {"Jeep", kSame, "Джип"},
    {"Sportbike", kSame, "Спортбайк"},
    {"Sportcar", kSame, "Спорткар"},
    {"Truck", kSame, "Грузовик"},
    {"Rocket", kSame, "Ракета"},
    {"Rocketcar", kSame, "Реактивное авто"},
    {"Rocketbike", kSame, "Ракетоцикл"},

    // Props
    {"Brick Wall", kSame, "Кирпичная стена"},
    {"Cinder Brick Wall", kSame, "Стена из блоков"},
    {"Small Ramp", kSame, "Малый трамплин"},
    {"Medium Ramp", kSame, "Средний трамплин"},
    {"Big Ramp", kSame, "Большой трамплин"},
    {"Steam", kSame, "Пар"},
    {"Arrow Turrel", "Arrow Turret", "Стреломёт"},
    {"Bomb Turrel", "Bomb Turret", "Бомбомёт"},
    {"Sticky Bomb Turrel", "Sticky Bomb Turret", "Липкий бомбомёт"},
    {"Rocket Turrel", "Rocket Turret", "Ракетница"},
    {"Saw", kSame, "Пила"},
    {"Speed Boost", kSame, "Ускоритель"},
    {"TNT Wall", kSame, "Стена из TNT"},

    // Characters
    {"Simple", kSame, "Обычный"},
    {"Big", kSame, "Здоровяк"},
    {"Zombie", kSame, "Зомби"},
    {"Big Zombie", kSame, "Большой зомби"},
    {"Spider", kSame, "Паук"},
    {"Iron", kSame, "Железный"},
    {"Bat", kSame, "Летучая мышь"},
    {"Speedster", kSame, "Спринтер"},
    {"Deadpull", kSame, "Мёртвая хватка"},
    {"BlackDeath", "Black Death", "Чёрная смерть"},

    // Editor items
    {"Block", kSame, "Блок"},
    {"Fan", kSame, "Вентилятор"},
    {"Ball", kSame, "Шар"},
    {"Piston", kSame, "Поршень"},
    {"Pendulum", kSame, "Маятник"},

    // Plural forms: many, one, few
    {"NPoints", "points,point", "очков,очко,очка"},
    {"NTimes", "times,time", "раз,раз,раза"},
    {"NFlips", "flips,flip", "кувырков,кувырок,кувырка"},
    {"NSeconds", "seconds,second", "секунд,секунду,секунды"},
    {"NVehicleParts", "vehicle's parts,vehicle's part", "частей транспорта,часть транспорта,части транспорта"},
    {"NParts", "parts,part", "частей,часть,части"},
    {"NMeters", "meters,meters", "метров,метр,метра"},
};

}  // namespace

// Builds both tables anew at each call and hands them over by value, so the caller may move the
// languages out, as the registry does. Nothing is cached here; the registry's setup flag is what
// keeps this from being repeated for each lookup.
Translations BuiltInTexts() {
  Translations translations;
  // The comparison with kSame is one of pointers, so no text is read and an ordinary literal never
  // matches the null marker. "Play" is therefore added as "Play" and "Играть", while "COLOR3" is
  // added as "Element" and "Элемент". The choice has to be made here, before the call, so that the
  // null pointer is not passed on as a text.
  for (const Row& row : kRows) translations.Add(row.key, row.english == kSame ? row.key : row.english, row.russian);
  return translations;
}

}  // namespace framework
