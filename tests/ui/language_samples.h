/*
 * Holds a compile-time table with one line of text per language; the parameterized test in
 * text_layout_test.cpp runs each row through decoding, face assignment and shaping.
 */
#pragma once

#include <string_view>

// One line of game text in each of the 30 display languages, by column key, with the digits a
// level and a score put into it.
struct LanguageSample {
  // Also passed to the layout as its language and used to name the test case, so each key must be
  // unique.
  std::string_view key;
  // UTF-8. It must stay a single line, because the test asserts exactly one laid-out line, and at
  // least one character must land in the family expected for the key.
  std::string_view text;
};

// Being inline, the table is one object however many sources include it. The views point at string
// literals, which live as long as the program, so copies of a row stay valid.
inline constexpr LanguageSample kLanguageSamples[] = {
    {"en", "Level 12 complete! Best score: 345"},
    {"ja", "レベル12クリア！ベストスコア：345"},
    {"ko", "레벨 12 완료! 최고 점수: 345"},
    {"ar", "اكتمل المستوى 12! أفضل نتيجة: 345"},
    {"cs", "Úroveň 12 dokončena! Nejlepší skóre: 345"},
    {"da", "Niveau 12 gennemført! Bedste score: 345, flot klaret på ærlig vis"},
    {"de", "Stufe 12 geschafft! Höchstpunktzahl: 345 – großartig"},
    {"el", "Το επίπεδο 12 ολοκληρώθηκε! Καλύτερο σκορ: 345"},
    {"es", "¡Nivel 12 completado! Mejor puntuación: 345"},
    {"fi", "Taso 12 läpäisty! Paras tulos: 345"},
    {"fr", "Niveau 12 terminé ! Meilleur score : 345 « bravo »"},
    {"he", "שלב 12 הושלם! התוצאה הטובה ביותר: 345"},
    {"hi", "स्तर 12 पूरा हुआ! सर्वश्रेष्ठ स्कोर: 345"},
    {"hr", "Razina 12 je završena! Najbolji rezultat: 345 – čestitamo, đače!"},
    {"hu", "A 12. szint kész! Legjobb pontszám: 345 – ügyes vagy, győztes!"},
    {"id", "Level 12 selesai! Skor terbaik: 345"},
    {"it", "Livello 12 completato! Miglior punteggio: 345, più veloce!"},
    {"nl", "Level 12 voltooid! Beste score: 345, ga zo door!"},
    {"no", "Nivå 12 fullført! Beste poengsum: 345, være stolt!"},
    {"pl", "Poziom 12 ukończony! Najlepszy wynik: 345 – świetnie, żółwiu!"},
    {"pt", "Nível 12 concluído! Melhor pontuação: 345, ótimo!"},
    {"ro", "Nivelul 12 terminat! Cel mai bun scor: 345 – știi să țintești!"},
    {"ru", "Уровень 12 пройден! Лучший счёт: 345"},
    {"sk", "Úroveň 12 dokončená! Najlepšie skóre: 345 – ďakujeme, ľahko!"},
    {"sv", "Nivå 12 klar! Bästa poäng: 345, så öva mer!"},
    {"th", "ผ่านด่าน 12 แล้ว! คะแนนสูงสุด: 345"},
    {"tr", "Seviye 12 tamamlandı! En yüksek skor: 345 – İyi iş, çok güzel!"},
    {"vi", "Hoàn thành cấp độ 12! Điểm cao nhất: 345"},
    {"zh-rcn", "第12关完成！最高分：345"},
    {"zh-rtw", "第12關完成！最高分：345"},
};
