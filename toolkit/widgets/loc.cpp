/*
 * Picks menu texts out of constant tables by language slot. text and edition_title ask
 * ShareConfig::lang() on each call, so a changed language shows from the next call on, while
 * number_word takes its slot from the caller. The three lookups check their indexes before they
 * touch a table and answer a bad one with an empty view, the same result as for a language without
 * a text, so a caller cannot tell the two apart. The views point at string literals, which live
 * for the whole run, so a result may be kept without copying.
 */
#include "toolkit/widgets/loc.h"

#include "storage/share_config.h"

// The range is checked before the cast: a negative slot turned into std::size_t would become a
// huge index. With slot 1, the key loc::def::close gives "Schließen"; with slot 6 it gives an
// empty text.
std::string_view loc::text(const LocText& key) {
  const int slot = ShareConfig::lang();
  return slot >= 0 && slot < loc_slots ? key[std::size_t(slot)] : std::string_view{};
}

// Edition 12 splits into family 1 and index 2, which is "Saffel Sea" in slot 0. Division rounds
// towards zero, so -5 would give family 0 with index -5; that is why edition itself is tested too.
// The index needs no check of its own, since a remainder of at most 9 fits the ten places of a
// row. Edition 15 passes the checks but finds an unnamed place, and 30 is refused as family 3.
std::string_view loc::edition_title(int edition) {
  constexpr int per_family = 10;
  const int family = edition / per_family, index = edition % per_family, slot = ShareConfig::lang();
  if (edition < 0 || family < 0 || family >= int(def::title.size()) || slot < 0 || slot >= loc_slots) return {};
  return def::title[std::size_t(family)][std::size_t(slot)][std::size_t(index)];
}

// Words start at digit 1, hence the shift by one: slot 1 with digit 3 reads nums[1][2], "drei".
// Zero has no word and gives an empty view.
std::string_view loc::kids_protect::number_word(int slot, int digit) {
  if (slot < 0 || slot >= loc_slots || digit < 1 || digit > digits) return {};
  return nums[std::size_t(slot)][std::size_t(digit - 1)];
}

// The language slots:     en, de, es, ru, fr, pt, jp, cn, tw, ar
const LocText loc::def::close = {"Close", "Schließen", "Cerrar", "Закрыть", "Fermer", "Fechar", "", "", "", ""};
const LocText loc::def::privacy = {"Privacy Policy", "Datenschutzerklärung", "Política", "Политика", "Politique de",
                                   "Política de", "", "", "", ""};
// Second line for the languages whose title is split: Spanish reads "Política" and then "de
// privacidad". English and German have the whole title in privacy, so theirs stays empty.
const LocText loc::def::privacy2 = {"", "", "de privacidad", "Конфиденциальности", "confidentialité",
                                    "privacidade", "", "", "", ""};

const LocText loc::admenu::dots = {"Zedudiz avu Rovu", "Punkt zu Punkt", "Unir los puntos", "Соедини точки",
                                   "Points à relier", "Ligue os pontos", "", "", "", ""};
// First line of a label that dotsb2 continues, so the two are translated as a pair: German runs
// "Punkte verbinden und", "Farben hinzufügen".
const LocText loc::admenu::dotsb = {"Zedudiz avu Rovu", "Punkte verbinden und", "Conecta los puntos",
                                    "Соедини по точкам", "Connectez les points", "Ligue os pontos", "", "", "", ""};
const LocText loc::admenu::dotsb2 = {"and Add Colors", "Farben hinzufügen", "y añade colores", "и раскрась",
                                     "et ajoutez les couleurs", "e pinte", "", "", "", ""};
const LocText loc::admenu::paint = {"Colour by Numbers", "Malen nach Zahlen", "Colorear por números",
                                    "Раскраска по номерам", "Coloriage magique", "", "", "", "", ""};
// A copy of paint, which has to stay defined above it: objects in one source file are initialized
// in the order of their definitions.
const LocText loc::admenu::paintb = loc::admenu::paint;
// Ten empty texts, as paintb already holds the whole label in each language that has one.
const LocText loc::admenu::paintb2 = {};
const LocText loc::admenu::pairs = {"Find the Pairs", "Paare finden", "Encuentra las parejas", "Найди пары",
                                    "Trouve les paires", "", "", "", "", ""};
const LocText loc::admenu::pairsb = {"Find the Pairs", "Paare finden", "Encuentra", "Найди", "Trouve", "", "", "", "",
                                     ""};
// Filled just where pairsb stops after the verb, as in "Encuentra" and "las parejas"; a change to
// one line needs the other checked.
const LocText loc::admenu::pairsb2 = {"", "", "las parejas", "пары", "les paires", "", "", "", "", ""};

// By family (colour-by-number, this dot-to-dot family, memory game), then by language, then by the
// edition's number within the family. The colour-by-number family's eight: orchard, playroom, woods,
// summer, journeys, harbour, friends, tales; this family's four: brelle, quorin, saffel, drumik.
const std::array<std::array<std::array<std::string_view, 10>, loc_slots>, 3> loc::def::title = {{
    {{{"The Orchard", "The Playroom", "The Woods", "Summer Days", "Journeys", "The Harbour", "Animal Friends",
       "Fairy Tales"},
      {"Der Obstgarten", "Das Spielzimmer", "Der Wald", "Sommertage", "Reisen", "Der Hafen", "Tierfreunde", "Märchen"},
      {"El huerto", "El cuarto de juegos", "El bosque", "Días de verano", "Viajes", "El puerto", "Amigos animales",
       "Cuentos de hadas"},
      {"Сад", "Игровая", "Лес", "Летние дни", "Путешествия", "Гавань", "Друзья-звери", "Сказки"},
      {"Le verger", "La salle de jeux", "La forêt", "Jours d'été", "Voyages", "Le port", "Amis animaux",
       "Contes de fées"}}},
    {{{"Brelle Meadow", "Quorin Animals", "Saffel Sea", "Drumik Town"},
      {"Brelle-Wiese", "Quorins Tiere", "Saffel-Meer", "Drumik-Stadt"},
      {"El prado de Brelle", "Los animales de Quorin", "El mar de Saffel", "La ciudad de Drumik"},
      {"Луг Брелле", "Звери Корина", "Море Саффель", "Город Друмик"},
      {"La prairie de Brelle", "Les animaux de Quorin", "La mer de Saffel", "La ville de Drumik"}}},
    {},
}};

// A row with fewer than ten texts would still compile: the last slots become empty, and the texts
// after a dropped one move to the wrong language. The empty places are therefore written out.
const LocText loc::settings::text2 = {"Want more games?", "Mehr Spiele?", "¿Deseas más juegos?", "Хотите больше игр?",
                                      "Vous voulez plus de jeux?", "Quer mais jogos?", "", "", "", ""};

const LocText loc::kids_protect::text1 = {"GROWN-UPS ONLY!", "NUR FÜR ELTERN!", "¡Solo para mayores de edad!",
                                          "ТОЛЬКО ДЛЯ РОДИТЕЛЕЙ!", "PARENTS UNIQUEMENT!", "SÓ PARA ADULTOS!",
                                          "", "", "", ""};
const LocText loc::kids_protect::text2 = {"Please enter the numbers below:",
                                          "Bitte geben Sie die folgenden Zahlen ein:",
                                          "Por favor ingresa los números a continuación:",
                                          "Пожалуйста, введите показанные ниже цифры:",
                                          "Veuillez inscrire les numéros ci-dessous:",
                                          "Digite os números abaixo:",
                                          "", "", "", ""};

// A row's position is its language slot and a word's position is its digit less one, so neither
// order may change. Unlike the menu texts, the words are filled in for all ten slots.
const std::array<std::array<std::string_view, loc::kids_protect::digits>, loc_slots> loc::kids_protect::nums = {{
    {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
    {"ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"},
    {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"},
    {"один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
    {"une", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"},
    {"um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
    {"いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"},
    {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
    {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
    {"دحاو", "نانثا", "ةثالث", "ةعبرأ", "ةسمخ", "ةتس", "ةعبس", "ةينامث", "ةعست"},
}};

const LocText loc::rate::text1 = {"Do you like this program?", "Hat Ihnen dieses Programm gefallen?",
                                  "Por favor, evalúe", "Вам понравилась эта программа?", "Ce programme vous plaît ?",
                                  "", "", "", "", ""};
// Sentences break differently by language: the Spanish request starts in text1 and ends here,
// while the Russian one starts here and ends in text3.
const LocText loc::rate::text2 = {"Please rate it", "Bitte bewerten.", "la aplicación.", "Оцените её,",
                                  "Veuillez la noter.", "", "", "", "", ""};
const LocText loc::rate::text3 = {"", "", "", "пожалуйста.", "", "", "", "", "", ""};
const LocText loc::rate::remind = {"Remind me later", "später daran erinnern", "Recordádmelo más tarde",
                                   "Напомнить позже", "Me le rappeler plus tard", "", "", "", "", ""};
const LocText loc::rate::ok = {"Rate it now", "Jetzt bewerten", "Puntuar ahora", "Оценить сейчас", "Noter maintenant",
                               "", "", "", "", ""};
const LocText loc::rate::no = {"No, thanks", "Nein, danke", "No, gracias", "Нет, Спасибо", "Non merci",
                               "", "", "", "", ""};
