-- The catalogue's search index: one row per product (rowid = STOK_ID) holding the stock code, the
-- manufacturer code, the OEM numbers and the name, each folded with trfold() and stripped of
-- spaces, dots and dashes, joined by '|'. Trigrams find any fragment of three characters or more;
-- the index keeps no copy of the text (content=''), searches join back to TB_STOKSABIT by rowid.
-- The procedures fold a search text with the same expression.

CREATE VIRTUAL TABLE TB_STOKARA USING fts5(METIN, content='', columnsize=0, tokenize='trigram case_sensitive 1');

INSERT INTO TB_STOKARA(rowid, METIN)
SELECT s.STOK_ID,
       replace(replace(replace(trfold(s.STOK_KODU), ' ', ''), '.', ''), '-', '')
       || '|' || replace(replace(replace(trfold(s.URETICI_KODU), ' ', ''), '.', ''), '-', '')
       || '|' || ifnull((SELECT group_concat(replace(replace(replace(trfold(o.OEM_NO), ' ', ''), '.', ''), '-', ''), '|')
                         FROM TB_STOKOEM o WHERE o.STOK_ID = s.STOK_ID), '')
       || '|' || replace(replace(replace(trfold(s.STOK_ADI), ' ', ''), '.', ''), '-', '')
FROM TB_STOKSABIT s
ORDER BY s.STOK_ID;

INSERT INTO TB_STOKARA(TB_STOKARA) VALUES ('optimize');
