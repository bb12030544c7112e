-- The search text of a product from its current rows: folded to lower case the Turkish way, then
-- dotless ı taken as i, so that the four letters I, ı, İ and i meet (a name stored "FILTRE" is found
-- by a typed "FİLTRE", and the other way round); spaces, dots and dashes dropped. The search
-- procedures fold the typed text with the same expression. Kept apart from search.sql so that an
-- older database can have it replaced.
CREATE VIEW VW_STOKARAMA AS
SELECT s.STOK_ID,
       replace(replace(replace(replace(trfold(s.STOK_KODU), 'ı', 'i'), ' ', ''), '.', ''), '-', '') AS KOD,
       replace(replace(replace(replace(trfold(s.STOK_KODU), 'ı', 'i'), ' ', ''), '.', ''), '-', '')
       || '|' || replace(replace(replace(replace(trfold(s.URETICI_KODU), 'ı', 'i'), ' ', ''), '.', ''), '-', '')
       || '|' || ifnull((SELECT group_concat(replace(replace(replace(replace(trfold(o.OEM_NO), 'ı', 'i'), ' ', ''), '.', ''), '-', ''), '|')
                         FROM TB_STOKOEM o WHERE o.STOK_ID = s.STOK_ID), '')
       || '|' || replace(replace(replace(replace(trfold(s.STOK_ADI), 'ı', 'i'), ' ', ''), '.', ''), '-', '') AS METIN
FROM TB_STOKSABIT s;
