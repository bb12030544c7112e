-- @params: @SIPNO INTEGER, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @KAYITID TEXT
-- Puts every line of an order into its customer's basket again, as lines of the calling user: a
-- product the user already has in the basket gets the order's quantity on top, the others come
-- in as new approved lines with their notes.
SET @CARI = (SELECT cari_kodu FROM tb_siparis WHERE siparis_no = @SIPNO);
IF @CARI IS NULL THEN
  RAISE 'Sipariş bulunamadı';
END IF;
UPDATE tb_sepet
SET miktar = miktar + (SELECT sum(d.miktar) FROM tb_siparisdetay d
                       WHERE d.siparis_no = @SIPNO AND d.stok_kodu = tb_sepet.stok_kodu)
WHERE cari_kodu = @CARI AND plasiyermi = ifnull(@PLASIYERMI, 'H') AND plasiyer_kodu = ifnull(@PLASIYERKODU, '')
  AND terminal_no = ifnull(@TERMINALNO, 0)
  AND stok_kodu IN (SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = @SIPNO);
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      sp_not, OZELFIYAT, sp_onay)
SELECT @CARI, d.stok_kodu, sum(d.miktar), ifnull(@PLASIYERMI, 'H'), ifnull(@PLASIYERKODU, ''), ifnull(@TERMINALNO, 0),
       0, ifnull(@KAYITID, ''), ifnull(min(d.sp_not), ''), 0, 1
FROM tb_siparisdetay d
WHERE d.siparis_no = @SIPNO
  AND NOT EXISTS (SELECT 1 FROM tb_sepet b
                  WHERE b.cari_kodu = @CARI AND b.stok_kodu = d.stok_kodu AND b.plasiyermi = ifnull(@PLASIYERMI, 'H')
                    AND b.plasiyer_kodu = ifnull(@PLASIYERKODU, '') AND b.terminal_no = ifnull(@TERMINALNO, 0))
GROUP BY d.stok_kodu
ORDER BY min(d.SIRA);
