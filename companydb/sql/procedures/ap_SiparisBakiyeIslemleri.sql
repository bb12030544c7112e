-- @params:
-- The active balance requests of every customer, oldest first, for head office.
SELECT i.inc_key_no, i.cari_kod, ifnull(c.cari_isim, '') AS cari_isim, i.islem_tarih, i.stok_kodu,
       ifnull(k.STOK_ADI, '') AS stok_adi, i.siparis_no, i.kalan_miktar, i.islem, i.ACIKLAMA, i.KAYITID, i.TERMINALNO
FROM tb_siparisbakiyeislem i
LEFT JOIN TB_CARISABIT c ON c.cari_kod = i.cari_kod
LEFT JOIN TB_STOKSABIT k ON k.STOK_KODU = i.stok_kodu
WHERE i.durum = 'A'
ORDER BY i.islem_tarih, i.inc_key_no;
