#include "core/SoundTable.h"

#include <iterator>

#include "core/Coordinate.h"
#include "core/Properties.h"
#include "platform/platform.h"

SoundEffectTable soundEffectTable;

SoundEffectTable::~SoundEffectTable() {
    DeleteAllSounds();
    handleById.clear();
    handleByPath.clear();
}

namespace {

struct SoundFile {
    int id;
    const char* file;  // under ./Sounds/
};

// Every sound effect of the game, ascending by id. Several ids share a file.
constexpr SoundFile SoundFiles[] = {
    {100, "meka_ge_dentaku_s02.mp3"},
    {101, "sen_ge_bom01.mp3"},
    {103, "meka_ge_swi01.mp3"},
    {200, "ta_ta_suraido04.mp3"},
    {300, "meka_ta_sui08.mp3"},
    {504, "sen_ge_gun_rivo_gekitetu_up01.mp3"},
    {505, "sen_ka_saberu_kamaeru01.mp3"},
    {600, "sen_ge_bom20.mp3"},
    {601, "sen_ge_taihou07.mp3"},
    {602, "ta_ta_suraido05.mp3"},
    {603, "meka_mi_hatti01.mp3"},
    {604, "sen_ge_kousokutuuka03.mp3"},
    {605, "sen_ge_panchi_uke03.mp3"},
    {606, "hito_ge_shinzo03.mp3"},
    {608, "appear1.wav"},
    {609, "kan_ge_weddingbell01.mp3"},
    {610, "ta_ta_kagayaku01.mp3"},
    {611, "ta_ta_suraido03.mp3"},
    {612, "sen_ge_sasu_dosyu01.mp3"},
    {613, "sen_ge_sasu_dosyu03.mp3"},
    {614, "sen_ge_taihou07.mp3"},
    {615, "ta_ta_winchai01.mp3"},
    {616, "ta_ta_kagayaku01.mp3"},
    {618, "ta_boxing.mp3"},
    {619, "ta_drink.mp3"},
    {620, "ta_kan_bound.mp3"},
    {621, "ta_shinzo04_R.mp3"},
    {622, "sen_ge_sasu_dosyu03.mp3"},
    {1001, "sen_ge_punch_jabu02.mp3"},
    {1002, "sen_ge_punch_jabu07.mp3"},
    {1005, "ta_ge_ice01.mp3"},
    {1006, "sen_ge_taihou08.mp3"},
    {1008, "hito_ge_tsukamu_gashi02.mp3"},
    {1009, "sen_ge_punch_jabu08.mp3"},
    {1010, "sen_ge_bun02.mp3"},
    {1011, "sen_ge_bun03.mp3"},
    {1012, "sen_ge_punch_jabu03.mp3"},
    {1014, "sen_ge_gun10.mp3"},
    {1015, "sen_mi_b_raifuru.mp3"},
    {1016, "sen_ge_taihou07.mp3"},
    {1018, "meka_ge_cam04.mp3"},
    {1019, "sen_ge_taihou08.mp3"},
    {1020, "ta_ta_kirarara01.mp3"},
    {1021, "sen_ge_bomsuityuu01.mp3"},
    {1023, "sen_ge_taoreru01.mp3"},
    {1024, "sen_ge_hirate01.mp3"},
    {1026, "sen_ta_guki01.mp3"},
    {1027, "sen_ka_bokuto_kara01.mp3"},
    {1028, "sen_mi_robo_bato01.mp3"},
    {1029, "sen_ka_kiru04.mp3"},
    {1030, "sen_ka_saberu_utiai04.mp3"},
    {1031, "sen_ge_bun01.mp3"},
    {1032, "kan_ge_iwaoti01.mp3"},
    {1033, "sen_ge_punch_jabu12.mp3"},
    {1037, "bigshot1.wav"},
    {1038, "ta_ta_kudaketiru01.mp3"},
    {1039, "ta_ta_byushun01.mp3"},
    {1040, "sen_ka_katana_kosure01.mp3"},
    {1041, "sen_ge_punch_jabu03.mp3"},
    {1042, "ta_ta_byoiiin02.mp3"},
    {1043, "ta_ta_vom01.mp3"},
    {1044, "ta_ta_butya03.mp3"},
    {1045, "ani_fa_kaibutu_b01.mp3"},
    {1048, "sen_ge_hirate02.mp3"},
    {1049, "sen_ge_bun02.mp3"},
    {1050, "sen_fa_maho_kougeki04.mp3"},
    {1051, "ta_fa_idoumahou01.mp3"},
    {1052, "ta_ta_suraido05.mp3"},
    {1053, "ta_ge_return01.mp3"},
    {1054, "sen_ge_sasu_dosyu02.mp3"},
    {1055, "ta_ta_suraido03.mp3"},
    {1056, "ta_ta_maho11.mp3"},
    {1057, "sen_ka_katana_04.mp3"},
    {1058, "sen_ka_chaki01.mp3"},
    {1059, "sen_ka_katana_utiai13.mp3"},
    {1060, "sen_ge_sasu_dosyu01.mp3"},
    {1061, "ta_ta_dorodoro_sizuku01.mp3"},
    {1062, "ta_ta_suraido03.mp3"},
    {1064, "ta_ta_zuban_d01.mp3"},
    {1067, "ta_ta_butya01.mp3"},
    {1069, "sen_ge_punch_jabu03.mp3"},
    {1070, "sen_ge_bun01.mp3"},
    {1078, "sen_ge_taihou06.mp3"},
    {1082, "sen_ge_taoreru02.mp3"},
    {1083, "sen_ge_taoreru08.mp3"},
    {1084, "sen_ka_saberu_utiai03.mp3"},
    {1085, "sen_mi_lasergun01.mp3"},
    {1086, "sen_ge_gun04.mp3"},
    {1088, "cancel1.wav"},
    {1093, "sen_ge_bom04.mp3"},
    {1094, "sen_ge_punch_jabu09.mp3"},
    {1095, "sen_ge_bom15.mp3"},
    {1096, "meka_mi_enecharge01.mp3"},
    {1097, "sen_ge_dengekihibana03.mp3"},
    {1098, "ta_fa_maho04.mp3"},
    {1100, "meka_mi_monita_on01.mp3"},
    {1101, "meka_mi_monita_on02.mp3"},
    {1103, "ta_ta_dokan01.mp3"},
    {1104, "ani_fa_kaibutu_foot_b01.mp3"},
    {1105, "sen_ge_punch_jabu12.mp3"},
    {1106, "sen_ge_taihou04.mp3"},
    {1107, "sen_ge_hasai01.mp3"},
    {1108, "ani_fa_kaibutu_foot_b01.mp3"},
    {1109, "spo_ge_ringmat_taoreru01.mp3"},
    {1111, "ta_ta_ja-n01.mp3"},
    {1114, "spo_ge_startpstol01.mp3"},
    {1116, "sen_ge_dengekihibana02_R.mp3"},
    {1119, "sen_ge_taoreru12.mp3"},
    {1120, "sen_ge_taoreru08.mp3"},
    {1121, "sen_ge_taihou07.mp3"},
    {1122, "pyoro2.mp3"},
    {1123, "ta_fa_maho03.mp3"},
    {1124, "sen_ge_hasai01.mp3"},
    {1127, "sen_ge_tyou05.mp3"},
    {1128, "sen_ge_dengekihibana01.mp3"},
    {1129, "sen_ge_bom02.mp3"},
    {1130, "kan_ge_dosya01_R.mp3"},
    {1131, "sen_mi_b_saberu.mp3"},
    {1132, "coin2.mp3"},
    {1133, "sen_ge_bom18.mp3"},
    {1134, "ani_fa_kaibutu_foot_b02.mp3"},
    {1135, "ani_fa_kaityou01.mp3"},
    {1136, "sen_tokushu03.mp3"},
    {1137, "sen_damage02.mp3"},
    {1138, "hito_ge_ugoki07.mp3"},
    {1139, "sen_ka_katana_kosure01.mp3"},
    {1142, "sen_drawn_sword02.mp3"},
    {1143, "ta_kenju06.mp3"},
    {1144, "sen_ukemi.mp3"},
    {1145, "sen_teashi_karaburi.mp3"},
    {1146, "sen_sword_pierce.mp3"},
    {1147, "sen_monitor04.mp3"},
    {1148, "sen_tokushu04.mp3"},
    {1149, "sen_beamsaber.mp3"},
    {1150, "sen_ge_dengekihibana03_R.mp3"},
    {1151, "ani_fa_kaibutu_foot_b02.mp3"},
    {1152, "ani_fa_kaityou01.mp3"},
    {1153, "sen_roboat_punch.mp3"},
    {1154, "sen_sword_uchiai.mp3"},
    {1155, "ta_ta_kirarara01.mp3"},
    {1156, "sen_ge_bomsuityuu01.mp3"},
    {1157, "sen_ge_dengekihibana01_R.mp3"},
    {1158, "grassbreak.mp3"},
    {1159, "grassbreak2.mp3"},
};

static_assert(std::size(SoundFiles) == 144);

// Stereo pan of a sound heard at horizontal distance d (source minus listener, pixels).
int panFor(int d) {
    const int base = getBoundedProperty(battleProperties, "Sound_Pan_Base");
    const int limit = getBoundedProperty(battleProperties, "Sound_Pan_Limit");
    if (base <= 0) return 0;  // no distance scale configured: centred
    if (d > base) return limit;
    if (d < -base) return -limit;
    if (d == 0) return 0;
    return static_cast<int>(static_cast<float>(limit) * (static_cast<float>(d) / static_cast<float>(base)));
}

}  // namespace

bool registerSE(int id, std::string path) {
    int handle;
    auto known = soundEffectTable.handleByPath.find(path);
    if (known != soundEffectTable.handleByPath.end()) {
        handle = known->second;
    } else {
        handle = LoadSoundFile(path.c_str(), 3, -1);
        if (handle == -1 && getProperty(battleProperties, "debug_LogPrint") == 1) return false;
        soundEffectTable.handleByPath.emplace(std::move(path), handle);
    }
    soundEffectTable.handleById.emplace(id, handle);
    return true;
}

void loadSETable() {
    soundEffectTable.loaded = true;
    for (const SoundFile& s : SoundFiles) registerSE(s.id, std::string("./Sounds/") + s.file);
}

void playSE(int id, int volume, FloatRect source, FloatRect listener) {
    if (getProperty(battleProperties, "Sound_On") != 1 || !soundEffectTable.enabled) return;
    const int d = coordinateToInt(source.x1 - listener.x1);
    const int pan = panFor(d);
    auto found = soundEffectTable.handleById.find(id);
    if (found == soundEffectTable.handleById.end()) return;
    SetNextPlayPan(pan, found->second);
    SetNextPlayVolume(volume, found->second);
    PlaySoundHandle(found->second, 1, 1);
}
